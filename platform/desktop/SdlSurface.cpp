/*
 * Draws triangles, plain or textured, through an SDL renderer, with colours premultiplied by their
 * alpha. A frame runs from Begin, which covers the last one with a gradient, through SetClip and
 * Draw to Present. Upload makes a texture and fills it through Overwrite. Each texture refers back
 * to its surface, to learn on its destruction whether the renderer may still be called.
 */
#include "platform/desktop/SdlSurface.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/desktop/DisplayLoss.h"

namespace {

// The result is source + destination * (1 - source alpha): half-transparent white, stored as 128
// in all four parts, gives 128 over black and 255 over white.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

class SdlTexture : public Texture {
public:
    SdlTexture(SdlSurface& a_surface, SDL_Texture* a_handle) : m_surface(a_surface), m_handle(a_handle) {}
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;
    ~SdlTexture() override {
        // A renderer takes its textures with it, and an abandoned one is never called again.
        if (m_surface && !m_surface->IsAbandoned())
            SDL_DestroyTexture(m_handle);
    }

    SDL_Texture* Handle() const { return m_handle; }

private:
    Ref<SdlSurface> m_surface;
    SDL_Texture* m_handle;
};

}  // namespace

// Call it straight after the failure, before another SDL call can replace the error text.
void ThrowSdlError(std::string_view a_what) {
    throw std::runtime_error(fmt::format("{} ({})", a_what, SDL_GetError()));
}

SdlSurface::SdlSurface(SDL_Window& a_window, bool a_bVsync) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    m_renderer.reset(
        SDL_CreateRenderer(&a_window, -1, SDL_RENDERER_ACCELERATED | (a_bVsync ? SDL_RENDERER_PRESENTVSYNC : 0)));
    // Setting the blend mode is also the test for it: SDL refuses a custom mode that the renderer
    // does not support.
    if (!m_renderer || SDL_SetRenderDrawBlendMode(Handle(), PremultipliedBlend()) != 0)
        ThrowSdlError("there is no OpenGL to draw with");
}

Vec2Int SdlSurface::Size() const {
    Vec2Int size{0};
    SDL_GetRendererOutputSize(Handle(), &size.x, &size.y);
    // At least 1 each way, so a failed query, which leaves 0, still gives a usable size.
    return glm::max(size, 1);
}

// Call it before Present, after which SDL no longer vouches for what the back buffer holds.
Pixels SdlSurface::Read() const {
    Pixels pixels(Size());
    const int pitch = pixels.size.x * static_cast<int>(sizeof(Rgba));
    if (SDL_RenderReadPixels(Handle(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.values.data(), pitch) != 0)
        ThrowSdlError("The frame cannot be read");
    return pixels;
}

TextureRef SdlSurface::Upload(const Pixels& a_pixels, EFilter a_filter) {
    SDL_Texture* handle =
        SDL_CreateTexture(Handle(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, a_pixels.size.x, a_pixels.size.y);
    if (!handle)
        ThrowSdlError("A texture cannot be made");
    // Textured drawing uses the texture's own blend mode, not the one that Draw sets on the
    // renderer.
    SDL_SetTextureBlendMode(handle, PremultipliedBlend());
    SDL_SetTextureScaleMode(handle, a_filter == EFilter::NEAREST ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    const auto texture = std::make_shared<SdlTexture>(*this, handle);
    Overwrite(*texture, Vec2Int(0), a_pixels);
    return texture;
}

void SdlSurface::Overwrite(const Texture& a_texture, Vec2Int a_corner, const Pixels& a_pixels) {
    const SDL_Rect part{a_corner.x, a_corner.y, a_pixels.size.x, a_pixels.size.y};
    SDL_UpdateTexture(static_cast<const SdlTexture&>(a_texture).Handle(), &part, a_pixels.values.data(),
                      a_pixels.size.x * static_cast<int>(sizeof(Rgba)));
}

void SdlSurface::Begin(Color a_top, Color a_bottom) {
    // A clip lasts until it is replaced, so the last frame's would cut the background short.
    SDL_RenderSetClipRect(Handle(), nullptr);
    const Vec2 size = Size();
    // Full alpha makes Draw replace what was there instead of blending, so no separate clear is
    // needed.
    const Rgba top = Rgba::From(a_top.WithAlpha(1)), bottom = Rgba::From(a_bottom.WithAlpha(1));
    const Vertex corners[] = {{{0, 0}, top}, {{size.x, 0}, top}, {size, bottom}, {{0, size.y}, bottom}};
    constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
    Draw(nullptr, corners, kIndices);
}

void SdlSurface::SetClip(Vec2Int a_corner, Vec2Int a_size) {
    const SDL_Rect clip{a_corner.x, a_corner.y, a_size.x, a_size.y};
    SDL_RenderSetClipRect(Handle(), &clip);
}

// Needs at least one vertex, as the first gives the addresses from which SDL steps through
// positions, colours and texture coordinates, one whole Vertex at a time.
void SdlSurface::Draw(const Texture* a_texture, std::span<const Vertex> a_vertices, std::span<const int> a_indices) {
    static_assert(sizeof(Rgba) == sizeof(SDL_Color));
    constexpr int kStride = sizeof(Vertex);
    if (!a_texture) {
        // Told that something is opaque, a driver that works in tiles never draws what lies behind it.
        const bool bOpaque = std::ranges::all_of(a_vertices, [](const Vertex& a_at) { return a_at.color.a == 255; });
        SDL_SetRenderDrawBlendMode(Handle(), bOpaque ? SDL_BLENDMODE_NONE : PremultipliedBlend());
    }
    const Vertex& first = a_vertices.front();
    SDL_RenderGeometryRaw(Handle(), a_texture ? static_cast<const SdlTexture*>(a_texture)->Handle() : nullptr,
                          &first.position.x, kStride, reinterpret_cast<const SDL_Color*>(&first.color), kStride,
                          &first.uv.x, kStride, static_cast<int>(a_vertices.size()), a_indices.data(),
                          static_cast<int>(a_indices.size()), sizeof(int));
}

void SdlSurface::Present() {
    const DisplayLoss::Away away;
    SDL_RenderPresent(Handle());
}
