#pragma once

#include <cstdint>
#include <optional>

#include "platform/Painter.h"
#include "platform/draw/Surface.h"

/// The textures of one text block. At rest they match the screen pixel for pixel; while its size is changing they are
/// stretched, and only made again when that would show.
class TextPicture {
public:
    explicit TextPicture(const TextBlock& a_text) : m_text(a_text) {}

    /// The glyphs together with their outline and shadow.
    static Rect BoundsOf(const TextBlock& a_text);

    /// The transform's origin is the block's top-left corner.
    void Draw(Surface& a_surface, Batch& a_batch, const ScreenTransform& a_transform, Color a_color);

private:
    void Refresh(Surface& a_surface, float a_scale);
    void Rasterize(Surface& a_surface, float a_scale);
    /// From the textures' pixels to the screen.
    ScreenTransform Placed(const ScreenTransform& a_transform) const;

    const TextBlock& m_text;
    Ref<Surface> m_surface;
    /// White, to be tinted. The last two may be null.
    TextureRef m_glyphs, m_outline, m_shadow;
    /// Those that have colours of their own, which only fade. Null when there are none.
    TextureRef m_coloredGlyphs;
    /// The textures' pixels per unit, and where they lie around the block's corner, in those pixels.
    float m_scale = 0;
    Rect m_rect;

    float m_lastScale = 0;
    std::optional<std::uint64_t> m_lastFrame;
};
