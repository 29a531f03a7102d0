#pragma once

#include <SDL.h>

#include "platform/desktop/Owned.h"
#include "platform/draw/Surface.h"

/// Draws into a window, which must outlive it.
class SdlSurface : public Surface {
public:
    /// Throws when the window has no renderer that can blend premultiplied alpha.
    SdlSurface(SDL_Window& a_window, bool a_bVsync);

    SDL_Renderer* Handle() const { return m_renderer.get(); }
    /// Its window's display has gone away. Textures let go of from here on leave the renderer alone.
    void Abandon() { m_bAbandoned = true; }
    bool IsAbandoned() const { return m_bAbandoned; }
    Vec2Int Size() const;
    /// What has been drawn since Begin.
    Pixels Read() const;

    TextureRef Upload(const Pixels& a_pixels, EFilter a_filter) override;
    void Overwrite(const Texture& a_texture, Vec2Int a_corner, const Pixels& a_pixels) override;
    void Begin(Color a_top, Color a_bottom) override;
    void SetClip(Vec2Int a_corner, Vec2Int a_size) override;
    void Draw(const Texture* a_texture, std::span<const Vertex> a_vertices, std::span<const int> a_indices) override;
    void Present() override;

private:
    Owned<SDL_Renderer, SDL_DestroyRenderer> m_renderer;
    bool m_bAbandoned = false;
};

/// Throws a runtime_error of that text and SDL's reason.
[[noreturn]] void ThrowSdlError(std::string_view a_what);
