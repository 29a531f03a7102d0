#pragma once

#include <memory>
#include <string>

#include "platform/Graphic.h"
#include "platform/Text.h"

/// Plain UTF-8 text in a rectangle. Unless told otherwise it is bold and centred, wraps at the rectangle's width, and
/// shrinks as far as kDefaultMinShare of its size to fit. What does not fit even then ends in an ellipsis.
/// A rectangle with no width or no height sets no limit that way.
///
///     title.Add<Label>("Gallery", 64, kInk).SingleLine().Outline(4, kNight);
class Label final : public Graphic {
public:
    static constexpr float kDefaultMinShare = 0.6f;

    explicit Label(std::string a_text = {}, float a_size = 40, Color a_color = Color::White());

    const std::string& Text() const { return m_text; }
    Label& SetText(std::string a_text);

    Label& SetSize(float a_size);
    Label& Bold(bool a_bBold);
    /// Where the text sits in the rectangle: an Anchor.
    Label& Align(Vec2 a_alignment);
    Label& Outline(float a_width, Color a_color);
    Label& Shadow(Vec2 a_offset, Color a_color, float a_blur = 0);

    Label& SingleLine();
    /// The least size that it may shrink to. Its full size makes it only wrap.
    Label& ShrinkTo(float a_minSize);
    /// For text of any length, such as a player's name: being cut short is expected, and does not count as overflow.
    /// It does not shrink first, unless ShrinkTo says so.
    Label& Ellipsis();
    /// One line whose rectangle takes the width of the text, up to a_maxWidth: for a label in a row.
    Label& FitWidth(float a_maxWidth);

    /// The text as it is laid out now.
    const TextBlock& Block() const;
    /// Where the block's top-left corner lies in the object's own space.
    Vec2 BlockCorner() const;
    /// Whether the text is cut short, broken inside a word, or higher than its rectangle.
    bool Overflows() const;
    bool LacksGlyph() const { return Block().MissingGlyphs() > 0; }

    void PaintInCanvas(Painter& a_painter) override;

private:
    Label& Changed();
    Vec2 Room() const;
    bool Fits(const TextBlock& a_block) const;
    std::shared_ptr<const TextBlock> LayOut() const;
    std::shared_ptr<const TextBlock> Balanced(std::shared_ptr<const TextBlock> a_block) const;

    std::string m_text;
    TextStyle m_style;
    Vec2 m_alignment = Anchor::kCenter;
    float m_minSize = 0;
    float m_maxWidth = 0;
    bool m_bSingleLine = false;
    bool m_bEllipsis = false;

    mutable std::shared_ptr<const TextBlock> m_block;
    mutable Vec2 m_blockRoom{0};
};
