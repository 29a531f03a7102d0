#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/Service.h"

struct Pixels;
class TextPicture;

enum class ETextAlign { LEFT, CENTER, RIGHT };

/// Which glyphs a picture of a text holds.
enum class EGlyphs {
    /// All of them in white, to be tinted: the shape that outlines and shadows are made from.
    SHAPES,
    /// Those of one colour, in white, to be tinted.
    PLAIN,
    /// Those with colours of their own, such as emoji, in them.
    COLORED,
};

/// Lengths are in the units of the object that shows the text.
struct TextStyle {
    /// The height of the em square.
    float size = 40;
    bool bBold = true;
    ETextAlign align = ETextAlign::CENTER;
    /// Lines wrap at this width, between words where they can. 0: only at line breaks.
    float wrapWidth = 0;
    /// With a wrap width: what does not fit in this many lines gives way to an ellipsis. 0: any number.
    int maxLines = 0;

    float outlineWidth = 0;
    Color outlineColor;
    /// There is a shadow when its colour is not clear.
    Color shadowColor;
    Vec2 shadowOffset{0};
    float shadowBlur = 0;

    bool operator==(const TextStyle&) const = default;
};

/// A text that has been laid out, and never changes: keep it until the text or the style does.
/// Positions are measured from its top-left corner with y up, so they lie at or below y = 0.
class TextBlock {
public:
    explicit TextBlock(const TextStyle& a_style);
    virtual ~TextBlock();

    const TextStyle& Style() const { return m_style; }

    /// As wide as its longest line, whatever the wrap width; the lines are aligned within that. Lines are equally high
    /// in every script, and an empty text is one line high.
    virtual Vec2 Size() const = 0;
    virtual int LineCount() const = 0;
    virtual bool IsEllipsized() const = 0;
    /// Whether a word was wider than the wrap width and had to be broken.
    virtual bool BreaksWords() const = 0;
    /// The characters that no font has.
    virtual int MissingGlyphs() const = 0;
    /// The caret before the character that starts at that byte: a rectangle with no width.
    virtual Rect CaretAt(std::size_t a_byte) const = 0;
    /// The caret position nearest to the point.
    virtual std::size_t ByteAt(Vec2 a_point) const = 0;

    /// The rectangle that the glyphs cover.
    virtual Rect InkBounds() const = 0;
    /// Paints those glyphs, grown all round by a_grow units, with the block's corner at that pixel. COLORED glyphs keep
    /// their own shapes whatever a_grow, and a block that has none gives an empty picture of them.
    virtual Pixels Rasterize(Vec2Int a_size, Vec2 a_corner, float a_pixelsPerUnit, float a_grow,
                             EGlyphs a_glyphs) const = 0;

private:
    friend class Painter;

    TextStyle m_style;
    std::unique_ptr<TextPicture> m_picture;
};

/// Lays out text in the game's typeface, with fallbacks for other scripts. It needs no window.
class Typesetter : public PlatformService {
public:
    /// The text is plain UTF-8, never markup. Bytes that are not UTF-8 show as replacement characters.
    virtual std::shared_ptr<const TextBlock> LayOut(std::string_view a_text, const TextStyle& a_style) = 0;

    /// A code such as "ja", in either case. It chooses among the regional forms of Han characters in later layouts.
    void SetLanguage(std::string a_code) { m_language = std::move(a_code); }
    const std::string& Language() const { return m_language; }

private:
    std::string m_language = "en";
};
