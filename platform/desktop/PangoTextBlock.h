#pragma once

#include <vector>

#include <pango/pangocairo.h>

#include "platform/Text.h"
#include "platform/desktop/Owned.h"

/// Pango shapes and breaks the lines, always at one size and unhinted, so that the result scales exactly.
/// The lines are placed here, as the fallback fonts would each make them another height.
class PangoTextBlock : public TextBlock {
public:
    static constexpr const char* kMainFamily = "Comfortaa";
    /// The size that the context's fonts are asked for.
    static constexpr int kEm = 64 * PANGO_SCALE;

    PangoTextBlock(PangoContext& a_context, std::string_view a_text, const TextStyle& a_style);

    Vec2 Size() const override { return m_size; }
    int LineCount() const override { return static_cast<int>(m_lines.size()); }
    bool IsEllipsized() const override { return m_bEllipsized; }
    bool BreaksWords() const override;
    int MissingGlyphs() const override;
    Rect CaretAt(std::size_t a_byte) const override;
    std::size_t ByteAt(Vec2 a_point) const override;
    Rect InkBounds() const override { return m_ink; }
    Pixels Rasterize(Vec2Int a_size, Vec2 a_corner, float a_pixelsPerUnit, float a_grow,
                     EGlyphs a_glyphs) const override;

private:
    struct Line {
        PangoLayoutLine* glyphs;
        /// The left end of its baseline.
        Vec2 origin;
    };

    void Ellipsize();
    void PlaceLines();
    float LineHeight() const;
    float ToUnits(int a_pangoUnits) const { return a_pangoUnits * Style().size / kEm; }
    int ToPango(float a_units) const;

    Owned<PangoLayout, g_object_unref> m_layout;
    std::vector<Line> m_lines;
    Vec2 m_size{0};
    Rect m_ink;
    bool m_bEllipsized = false;
    bool m_bHasColoredGlyphs = false;
};
