#include "platform/draw/TextureLevels.h"

#include <exception>

#include "platform/Log.h"

namespace {

/// Bilinear filtering starts to skip pixels at 2; lower values blur sooner.
constexpr float kMostTexelsPerPixel = 1.8f;

int HalvedToSuit(int a_texels, float a_pixels) {
    while (a_texels > 1 && (a_texels > a_pixels * kMostTexelsPerPixel || a_texels > Surface::kMaxTextureSize))
        a_texels = (a_texels + 1) / 2;
    return a_texels;
}

}  // namespace

const TextureRef& TextureLevels::For(Surface& a_surface, Vec2 a_sizeOnScreen) {
    if (m_pixels.values.empty())
        Read();
    if (m_surface != &a_surface) {
        m_surface = a_surface;
        m_levels.clear();
    }

    const Vec2Int size{HalvedToSuit(m_pixels.size.x, a_sizeOnScreen.x),
                       HalvedToSuit(m_pixels.size.y, a_sizeOnScreen.y)};
    for (const Level& level : m_levels) {
        if (level.size == size)
            return level.texture;
    }
    m_levels.push_back({size, a_surface.Upload(size == m_pixels.size ? m_pixels : Reduced(m_pixels, size))});
    return m_levels.back().texture;
}

void TextureLevels::Read() {
    try {
        m_pixels = m_readPixels();
    } catch (const std::exception& error) {
        Log::Error("A sprite cannot be drawn: {}", error.what());
    }
    if (m_pixels.values.empty())
        m_pixels = Pixels({1, 1});
}
