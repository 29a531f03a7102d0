#pragma once

#include <filesystem>

#include "platform/Display.h"
#include "platform/desktop/SdlSurface.h"
#include "platform/desktop/SdlVideo.h"

/// The game's window: upright, as tall as fits on the screen, and resizable.
class DesktopWindow : public Display {
public:
    /// Throws when it cannot be opened. An icon that cannot be read is done without.
    DesktopWindow(const SdlVideo& a_video, const char* a_title, const std::filesystem::path& a_icon);

    Vec2Int Size() const override { return m_size; }
    void SetNeverSleep(bool a_bNeverSleep) override;
    /// None once the display has gone away.
    Surface* GetSurface() override { return m_bAbandoned ? nullptr : &m_surface; }

    SDL_Window& Handle() const { return *m_window; }
    /// The display has gone away: nothing touches the window again.
    void Abandon() {
        m_bAbandoned = true;
        m_surface.Abandon();
    }

    /// The size holds still between calls of this, so a whole frame sees one.
    void RefreshSize() { m_size = m_surface.Size(); }
    /// The screen point of a mouse position, which a dense display counts in units larger than pixels.
    Vec2 FromMouse(int a_x, int a_y) const;
    /// The screen point at those shares of the width and the height from the top left.
    Vec2 FromShares(Vec2 a_shares) const { return Vec2(a_shares.x, 1 - a_shares.y) * Vec2(m_size); }

private:
    SdlVideo::Window m_window;
    SdlSurface m_surface;
    Vec2Int m_size;
    bool m_bAbandoned = false;
};
