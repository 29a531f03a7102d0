/*
 * Lays a text out once, in the constructor, and answers every later question from that layout. The
 * text is repaired, wrapped and, where it has too many lines, cut by Ellipsize; then PlaceLines
 * gives each line its origin and works out the block's size and ink. Pango's numbers stay at the
 * fixed size kEm, and ToUnits and ToPango convert them to and from the caller's units by the
 * style's size. The block's top is at y = 0 and y grows upwards, so the lines lie below zero,
 * while Pango and Cairo count downwards.
 */
#include "platform/desktop/PangoTextBlock.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>

#include <hb-ot.h>

#include "platform/draw/Pixels.h"

namespace {

// In ems. The baseline puts capitals, digits and Han characters in the middle of the line.
constexpr float kLineHeight = 1.25f;
// Counted down from the top of a line. At a size of 20 the lines are 25 units apart, and the first
// baseline is 19.8 below the top.
constexpr float kBaseline = 0.99f;

// PlaceLines widens the ink by this one for both weights, so it must stay the larger of the two.
constexpr float kBoldExtraWeight = 0.012f;
constexpr float kRegularExtraWeight = 0.003f;

/// Lets a text fit the very width that it was measured to have, whatever the rounding.
constexpr int kWrapSlack = PANGO_SCALE / 8;

// The share of a line's spare width that goes before it.
float ShareOnTheLeft(ETextAlign a_align) {
    return a_align == ETextAlign::LEFT ? 0 : a_align == ETextAlign::CENTER ? 0.5f : 1;
}

/// In ems, all round. The main typeface is a good deal lighter than its fallbacks, and frail at small sizes.
float ExtraWeight(PangoFont* a_font, bool a_bBold) {
    // Pango describes the font that was really found, so a fallback is told from the main typeface
    // even though one list asked for both.
    const Owned<PangoFontDescription, pango_font_description_free> font(a_font ? pango_font_describe(a_font) : nullptr);
    if (!font || g_strcmp0(pango_font_description_get_family(font.get()), PangoTextBlock::kMainFamily) != 0)
        return 0;
    return a_bBold ? kBoldExtraWeight : kRegularExtraWeight;
}

/// Cairo paints these glyphs in their own colours, from the bitmaps or the layers of the font.
bool HasColors(PangoFont* a_font) {
    // The face as a whole is asked, not the single glyph. Pango keeps the HarfBuzz font, so
    // nothing is freed here.
    hb_font_t* font = a_font ? pango_font_get_hb_font(a_font) : nullptr;
    hb_face_t* face = font ? hb_font_get_face(font) : nullptr;
    return face && (hb_ot_color_has_png(face) || hb_ot_color_has_layers(face));
}

/// Whether a run of glyphs belongs in that picture, or in the picture of the other kind.
bool Holds(EGlyphs a_glyphs, const PangoGlyphItem& a_run) {
    // SHAPES takes every run. Otherwise COLORED takes the runs whose font has colours and the
    // other kind takes the rest, so no run is in both pictures.
    return a_glyphs == EGlyphs::SHAPES || (a_glyphs == EGlyphs::COLORED) == HasColors(a_run.item->analysis.font);
}

/// Of a surface of coverage, in white, or of one in colour.
Pixels PixelsOf(cairo_surface_t* a_surface) {
    const unsigned char* row = cairo_image_surface_get_data(a_surface);
    if (!row)
        throw std::runtime_error("There is no room for the picture of a text");
    const bool bColored = cairo_image_surface_get_format(a_surface) == CAIRO_FORMAT_ARGB32;
    Pixels pixels({cairo_image_surface_get_width(a_surface), cairo_image_surface_get_height(a_surface)});
    Rgba* target = pixels.values.data();
    // Cairo may pad its rows, so they are stepped by the stride: five pixels of coverage take
    // eight bytes.
    for (int y = 0; y < pixels.size.y; ++y, row += cairo_image_surface_get_stride(a_surface)) {
        for (int x = 0; x < pixels.size.x; ++x) {
            if (!bColored) {
                *target++ = {row[x], row[x], row[x], row[x]};
                continue;
            }
            // Premultiplied, as Rgba is, in a word of the machine's own order.
            std::uint32_t argb = 0;
            // Copied out as a word, so that the shifts hold in either byte order: 0x80402010 gives
            // red 0x40, green 0x20, blue 0x10 and alpha 0x80.
            std::memcpy(&argb, row + 4 * x, sizeof argb);
            *target++ = {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                         static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)};
        }
    }
    return pixels;
}

/// What Pango knows of the place before the character that starts at that byte.
PangoLogAttr BoundaryAt(PangoLayout* a_layout, int a_byte) {
    // Pango keeps these by character, not by byte, with one more for the end of the text. In "é!"
    // byte 2 is the start of character 1.
    const char* text = pango_layout_get_text(a_layout);
    return pango_layout_get_log_attrs_readonly(a_layout, nullptr)[g_utf8_pointer_to_offset(text, text + a_byte)];
}

}  // namespace

PangoTextBlock::PangoTextBlock(PangoContext& a_context, std::string_view a_text, const TextStyle& a_style)
    : TextBlock(a_style), m_layout(pango_layout_new(&a_context)) {
    PangoLayout* layout = m_layout.get();
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(),
                           pango_attr_weight_new(a_style.bBold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL));
    // Otherwise Pango would show a hyphen, which the text does not have, where it breaks a word.
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(false));
    pango_layout_set_attributes(layout, attributes.get());

    if (!a_text.empty()) {
        // CaretAt and ByteAt count bytes in this repaired text, where a bad byte has become the
        // three bytes of U+FFFD.
        const Owned<char, g_free> text(g_utf8_make_valid(a_text.data(), static_cast<gssize>(a_text.size())));
        pango_layout_set_text(layout, text.get(), -1);
    }
    if (a_style.wrapWidth > 0) {
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        // The slack is 128 Pango units, or 1/512 of an em: 0.04 units at a size of 20.
        pango_layout_set_width(layout, ToPango(a_style.wrapWidth) + kWrapSlack);
        if (a_style.maxLines > 0 && pango_layout_get_line_count(layout) > a_style.maxLines)
            Ellipsize();
    }
    PlaceLines();
}

// Pango's own ellipsis counts the lines of each paragraph apart.
void PangoTextBlock::Ellipsize() {
    // Tries ever shorter beginnings of the text, each with an ellipsis, until the lines are few
    // enough. The text is copied and the cuts are gathered first, because setting a new text does
    // away with the old one and its lines.
    PangoLayout* layout = m_layout.get();
    const std::string text = pango_layout_get_text(layout);
    const PangoLayoutLine* last = pango_layout_get_line_readonly(layout, Style().maxLines - 1);

    // The cut of last resort drops all of the last line. It is kept even if there are still too
    // many lines.
    std::vector<int> cuts{last->start_index};
    for (int byte = last->start_index + 1; byte <= last->start_index + last->length; ++byte) {
        // No cut splits a character or what the cursor takes as one, such as a letter with its
        // accent, and none leaves a space before the ellipsis. For a line "one two " from byte 0
        // the cuts are 0, 1, 2, 3, 5, 6 and 7, and "one two…" is tried first.
        const bool bInsideCharacter = (text[byte] & 0xC0) == 0x80;
        if (!bInsideCharacter && text[byte - 1] != ' ' && BoundaryAt(layout, byte).is_cursor_position)
            cuts.push_back(byte);
    }
    do {
        pango_layout_set_text(layout, (text.substr(0, cuts.back()) + "…").c_str(), -1);
        cuts.pop_back();
    } while (!cuts.empty() && pango_layout_get_line_count(layout) > Style().maxLines);
    m_bEllipsized = true;
}

void PangoTextBlock::PlaceLines() {
    const int count = pango_layout_get_line_count(m_layout.get());
    std::vector<PangoRectangle> inks(count), extents(count);
    for (int i = 0; i < count; ++i) {
        // The lines belong to the layout and last until it changes, so this runs after Ellipsize
        // and nothing may alter the layout afterwards.
        m_lines.push_back({pango_layout_get_line_readonly(m_layout.get(), i)});
        pango_layout_line_get_extents(m_lines[i].glyphs, &inks[i], &extents[i]);
        for (const GSList* link = m_lines[i].glyphs->runs; link; link = link->next)
            m_bHasColoredGlyphs |= Holds(EGlyphs::COLORED, *static_cast<const PangoGlyphItem*>(link->data));
        m_size.x = std::max(m_size.x, ToUnits(extents[i].width));
    }
    m_size.y = count * LineHeight();

    std::optional<Rect> ink;
    for (int i = 0; i < count; ++i) {
        // This needs the widest line, hence the second loop. In a block 100 wide, a centred line
        // of 60 starts at 20.
        m_lines[i].origin = {(m_size.x - ToUnits(extents[i].width)) * ShareOnTheLeft(Style().align),
                             -i * LineHeight() - kBaseline * Style().size};
        // Pango measures ink downwards from the baseline: a y of -10 and a height of 12 reach from
        // 2 below it to 10 above.
        const Vec2 low = m_lines[i].origin + Vec2(ToUnits(inks[i].x), -ToUnits(inks[i].y + inks[i].height));
        const Vec2 high = low + Vec2(ToUnits(inks[i].width), ToUnits(inks[i].height));
        ink = ink ? Rect{glm::min(ink->min, low), glm::max(ink->max, high)} : Rect{low, high};
    }
    const float extra = kBoldExtraWeight * Style().size;
    if (ink && ink->Size().x > 0)
        m_ink = {ink->min - extra, ink->max + extra};
}

bool PangoTextBlock::BreaksWords() const {
    // A line that starts where Pango sees no place for a break was split inside a word.
    return std::ranges::any_of(m_lines, [&](const Line& a_line) {
        const int start = a_line.glyphs->start_index;
        return start > 0 && !BoundaryAt(m_layout.get(), start).is_line_break;
    });
}

int PangoTextBlock::MissingGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(m_layout.get());
}

Rect PangoTextBlock::CaretAt(std::size_t a_byte) const {
    const std::size_t length = std::string_view(pango_layout_get_text(m_layout.get())).size();
    int line = 0, x = 0;
    // A byte past the end counts as the end. The caret has no width and is as high as its line.
    pango_layout_index_to_line_x(m_layout.get(), static_cast<int>(std::min(a_byte, length)), false, &line, &x);
    const Vec2 top{m_lines.at(line).origin.x + ToUnits(x), -line * LineHeight()};
    return {{top.x, top.y - LineHeight()}, top};
}

std::size_t PangoTextBlock::ByteAt(Vec2 a_point) const {
    const Line& line = m_lines[static_cast<int>(std::max(0.f, std::min(-a_point.y / LineHeight(), LineCount() - 1.f)))];
    int byte = 0, charactersPast = 0;
    // In the far half of a character charactersPast steps over it, so that the caret goes to the
    // nearer edge.
    pango_layout_line_x_to_index(line.glyphs, ToPango(a_point.x - line.origin.x), &byte, &charactersPast);
    const char* text = pango_layout_get_text(m_layout.get());
    return g_utf8_offset_to_pointer(text + byte, charactersPast) - text;
}

Pixels PangoTextBlock::Rasterize(Vec2Int a_size, Vec2 a_corner, float a_pixelsPerUnit, float a_grow,
                                 EGlyphs a_glyphs) const {
    // The corner is where the block's top left lies in the picture, in pixels counted downwards.
    const bool bColored = a_glyphs == EGlyphs::COLORED;
    if (bColored && !m_bHasColoredGlyphs)
        return {};
    const Owned<cairo_surface_t, cairo_surface_destroy> canvas(
        cairo_image_surface_create(bColored ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_A8, a_size.x, a_size.y));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(canvas.get()));
    cairo_t* cairo = context.get();
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);

    // Pango's glyphs are 64 pixels to the em here, so a size of 32 at 2 pixels a unit gives a
    // scale of 1.
    const double scale = ToUnits(PANGO_SCALE) * a_pixelsPerUnit;
    for (const Line& line : m_lines) {
        Vec2 pen{a_corner.x + line.origin.x * a_pixelsPerUnit,
                 std::round(a_corner.y - line.origin.y * a_pixelsPerUnit)};
        for (const GSList* link = line.glyphs->runs; link; link = link->next) {
            const auto& run = *static_cast<const PangoGlyphItem*>(link->data);
            PangoFont* font = run.item->analysis.font;
            if (Holds(a_glyphs, run)) {
                cairo_save(cairo);
                cairo_move_to(cairo, pen.x, pen.y);
                cairo_scale(cairo, scale, scale);
                // Glyphs in colour are pictures, which only Cairo can paint. The others are paths, since Cairo would
                // put each glyph on a whole pixel and space them unevenly: only baselines go there.
                if (bColored)
                    pango_cairo_show_glyph_string(cairo, font, run.glyphs);
                else
                    pango_cairo_glyph_string_path(cairo, font, run.glyphs);
                // The path stays where it was made, but the stroke's width must count in pixels,
                // so the scale is undone before it is set.
                cairo_restore(cairo);
                if (!bColored) {
                    // Half of a stroke falls outside the outline, hence twice the growth: 0.5
                    // units at 2 pixels a unit make a line of 2 pixels, 1 of them outside.
                    const float grow = a_grow + ExtraWeight(font, Style().bBold) * Style().size;
                    cairo_set_line_width(cairo, 2 * grow * a_pixelsPerUnit);
                    cairo_stroke_preserve(cairo);
                    cairo_fill(cairo);
                }
            }
            // Runs left to the other picture move the pen too, so that the two pictures line up.
            pen.x += ToUnits(pango_glyph_string_get_width(run.glyphs)) * a_pixelsPerUnit;
        }
    }
    cairo_surface_flush(canvas.get());
    return PixelsOf(canvas.get());
}

float PangoTextBlock::LineHeight() const {
    return kLineHeight * Style().size;
}

int PangoTextBlock::ToPango(float a_units) const {
    constexpr float kLimit = 1e9f;
    // Converting a float beyond int's range is undefined, hence the limit. At a size of 20, 10
    // units become 32768.
    return static_cast<int>(std::max(-kLimit, std::min(kLimit, a_units / Style().size * kEm)));
}
