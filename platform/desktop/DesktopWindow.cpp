/*
 * Opens the window hidden at a 9:16 size fitted to the screen, shows it once set up, then maps
 * mouse positions to screen points and switches the screen saver.
 */
#include "platform/desktop/DesktopWindow.h"

#include <algorithm>

#include <SDL_image.h>

namespace {

constexpr Vec2Int kShape{9, 16};
constexpr Vec2Int kSmallestSize{270, 480};
constexpr Vec2Int kUsualSize{540, 960};
/// The rest is left for the title bar.
constexpr float kShareOfScreen = 0.9f;

Vec2Int SizeThatFits() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0)
        return kUsualSize;
    // Whole multiples keep the shape exact: 1920x1080 usable gives 1728x972, then 192 and 60, and
    // the smaller makes 540x960.
    const Vec2Int multiples = Vec2Int(Vec2(screen.w, screen.h) * kShareOfScreen) / kShape;
    return glm::max(kShape * std::min(multiples.x, multiples.y), kSmallestSize);
}

}  // namespace

DesktopWindow::DesktopWindow(const SdlVideo& a_video, const char* a_title, const std::filesystem::path& a_icon)
    : m_window(a_video.OpenWindow(a_title, SizeThatFits(),
                                  SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)),
      m_surface(*m_window, /*a_bVsync=*/true) {
    if (const Owned<SDL_Surface, SDL_FreeSurface> icon{IMG_Load(a_icon.c_str())})
        SDL_SetWindowIcon(m_window.get(), icon.get());
    SDL_SetWindowMinimumSize(m_window.get(), kSmallestSize.x, kSmallestSize.y);
    // SDL holds the screen saver off by default.
    SDL_EnableScreenSaver();
    SDL_ShowWindow(m_window.get());
    // Gives m_size its first value, which FromShares needs.
    RefreshSize();
}

void DesktopWindow::SetNeverSleep(bool a_bNeverSleep) {
    if (m_bAbandoned)
        return;
    if (a_bNeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

Vec2 DesktopWindow::FromMouse(int a_x, int a_y) const {
    Vec2Int size{0};
    SDL_GetWindowSize(m_window.get(), &size.x, &size.y);
    // The half aims at the middle of the unit, and the 1 prevents division by zero.
    return FromShares((Vec2(a_x, a_y) + 0.5f) / Vec2(glm::max(size, 1)));
}
