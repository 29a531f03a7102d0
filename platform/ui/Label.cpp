/*
 * Lays out text to suit its rectangle and draws it. Setters that affect the layout end in Changed,
 * which drops the stored block, and Block makes a new one when it is next needed or when the room
 * has changed. LayOut finds the largest size that fits, and Balanced then evens out centred lines.
 * Painting, placing and the overflow test all use that same block.
 */
#include "platform/Label.h"

#include <algorithm>

#include "platform/Painter.h"

namespace {
constexpr float kFitTolerance = 0.5f;
/// The searches for the best size and the best width end within this share of them.
constexpr float kPrecision = 0.03f;
}  // namespace

Label::Label(std::string a_text, float a_size, Color a_color) : m_text(std::move(a_text)) {
    m_style.size = a_size;
    m_color = a_color;
}

Label& Label::SetText(std::string a_text) {
    // Setting the same text again keeps the layout, which is costly to redo.
    if (a_text == m_text)
        return *this;
    m_text = std::move(a_text);
    return Changed();
}

Label& Label::SetSize(float a_size) {
    m_style.size = a_size;
    return Changed();
}

Label& Label::Bold(bool a_bBold) {
    m_style.bBold = a_bBold;
    return Changed();
}

Label& Label::Align(Vec2 a_alignment) {
    m_alignment = a_alignment;
    // Aligns the lines with each other, while m_alignment places the whole block in the rectangle.
    m_style.align = a_alignment.x < 0.5f   ? ETextAlign::LEFT
                    : a_alignment.x > 0.5f ? ETextAlign::RIGHT
                                           : ETextAlign::CENTER;
    return Changed();
}

Label& Label::Outline(float a_width, Color a_color) {
    m_style.outlineWidth = a_width;
    m_style.outlineColor = a_color;
    return Changed();
}

Label& Label::Shadow(Vec2 a_offset, Color a_color, float a_blur) {
    m_style.shadowOffset = a_offset;
    m_style.shadowColor = a_color;
    m_style.shadowBlur = a_blur;
    return Changed();
}

Label& Label::SingleLine() {
    m_bSingleLine = true;
    return Changed();
}

Label& Label::ShrinkTo(float a_minSize) {
    m_minSize = a_minSize;
    return Changed();
}

Label& Label::Ellipsis() {
    m_bEllipsis = true;
    return Changed();
}

Label& Label::FitWidth(float a_maxWidth) {
    // Set before SingleLine, whose call to Changed already uses it to set the rectangle's width.
    m_maxWidth = a_maxWidth;
    return SingleLine();
}

Label& Label::Changed() {
    m_block.reset();
    if (m_maxWidth > 0)
        Rect().SetWidth(Block().Size().x);
    return *this;
}

const TextBlock& Label::Block() const {
    // A stretched rectangle's size wavers in its last digits as the window is resized.
    if (!m_block || glm::distance(m_blockRoom, Room()) > kFitTolerance / 2) {
        m_blockRoom = Room();
        m_block = Balanced(LayOut());
    }
    return *m_block;
}

Vec2 Label::BlockCorner() const {
    const ::Rect bounds = Rect().Bounds();
    const Vec2 size = Block().Size();
    // In a room of 10 by 4 at the origin, a block of 6 by 2 aligned to (0.5, 0.5) leaves 4 by 2
    // spare and gives (2, 1) + (0, 2) = (2, 3).
    return bounds.min + (bounds.Size() - size) * m_alignment + Vec2(0, size.y);
}

bool Label::Overflows() const {
    // With Ellipsis, cut text is intended and does not count.
    return !m_bEllipsis && (Block().IsEllipsized() || !Fits(Block()));
}

void Label::PaintInCanvas(Painter& a_painter) {
    if (!m_text.empty())
        a_painter.DrawText(Object(), BlockCorner(), Block(), m_color);
}

Vec2 Label::Room() const {
    // With a maximum width the rectangle's own width is ignored, since Changed derives it from the
    // text.
    return {m_maxWidth > 0 ? m_maxWidth : Rect().Size().x, Rect().Size().y};
}

bool Label::Fits(const TextBlock& a_block) const {
    // A room of 0 means no limit.
    const auto within = [](float a_length, float a_room) { return a_room == 0 || a_length <= a_room + kFitTolerance; };
    // A line's height includes the gap to the next, which a lone line can do without.
    const float height = a_block.LineCount() == 1 ? a_block.Style().size : a_block.Size().y;
    return !a_block.BreaksWords() && within(a_block.Size().x, Room().x) && within(height, Room().y);
}

// Tries the wanted size, then the smallest allowed, and searches between them only if the first
// fails and the second fits.
std::shared_ptr<const TextBlock> Label::LayOut() const {
    TextStyle style = m_style;
    style.wrapWidth = m_bSingleLine ? 0 : Room().x;
    const auto atSize = [&](float a_size) {
        style.size = a_size;
        return Service<Typesetter>().LayOut(m_text, style);
    };

    if (auto block = atSize(m_style.size); Fits(*block))
        return block;

    // Ellipsis without ShrinkTo makes the minimum the full size, so text that does not fit is cut
    // and not shrunk.
    const float usualMinSize = m_style.size * (m_bEllipsis ? 1 : kDefaultMinShare);
    float fitting = m_minSize > 0 ? std::min(m_minSize, m_style.size) : usualMinSize;
    auto best = atSize(fitting);
    if (!Fits(*best)) {
        const float lineHeight = best->Size().y / best->LineCount();
        const int linesInRoom = Room().y == 0 ? 0 : std::max(1, static_cast<int>(Room().y / lineHeight));
        // A single line gets a width as well here, or there would be nothing to cut it at.
        style.wrapWidth = Room().x;
        style.maxLines = m_bSingleLine ? 1 : linesInRoom;
        return atSize(fitting);
    }

    // Text always fits at fitting and not at tooLarge. Between 20 and 40 it tries 30, and it stops
    // once the gap is within 3% of tooLarge. best is the block at fitting.
    for (float tooLarge = m_style.size; tooLarge - fitting > tooLarge * kPrecision;) {
        const float size = (fitting + tooLarge) / 2;
        if (auto block = atSize(size); Fits(*block)) {
            best = std::move(block);
            fitting = size;
        } else {
            tooLarge = size;
        }
    }
    return best;
}

// Centred lines are wrapped as narrowly as their number allows, which leaves no word or character alone on the last.
std::shared_ptr<const TextBlock> Label::Balanced(std::shared_ptr<const TextBlock> a_block) const {
    TextStyle style = a_block->Style();
    // One line, unwrapped lines and text with a line limit have nothing to balance.
    if (a_block->LineCount() == 1 || style.align != ETextAlign::CENTER || style.wrapWidth == 0 || style.maxLines > 0)
        return a_block;

    float fitting = style.wrapWidth;
    // Halves the gap between a width that keeps the number of lines and one taken as too narrow.
    // From 100 it tries 75, then 62.5 if that works or 87.5 if not. As the number of lines stays
    // the same, a block that fitted in height still does.
    for (float tooNarrow = fitting / 2; fitting - tooNarrow > fitting * kPrecision;) {
        style.wrapWidth = (tooNarrow + fitting) / 2;
        auto block = Service<Typesetter>().LayOut(m_text, style);
        if (block->LineCount() == a_block->LineCount() && !block->BreaksWords()) {
            a_block = std::move(block);
            fitting = style.wrapWidth;
        } else {
            tooNarrow = style.wrapWidth;
        }
    }
    return a_block;
}
