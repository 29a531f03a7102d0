/*
 * Opens a hidden window through an SdlVideo made as "offscreen", and lends out and reads back its
 * surface.
 */
#include "platform/desktop/Offscreen.h"

#include "platform/desktop/SdlSurface.h"
#include "platform/desktop/SdlVideo.h"

struct Offscreen::Parts {
    explicit Parts(Vec2Int a_size) : window(video.OpenWindow("", a_size, SDL_WINDOW_HIDDEN)), surface(*window, false) {}

    // The order counts: the window is opened from the video and the surface from the window.
    SdlVideo video{"offscreen"};
    SdlVideo::Window window;
    SdlSurface surface;
};

Offscreen::Offscreen(Vec2Int a_size) : m_size(a_size), m_parts(std::make_unique<Parts>(a_size)) {}

Offscreen::~Offscreen() = default;

Surface& Offscreen::GetSurface() const {
    return m_parts->surface;
}

Pixels Offscreen::Read() const {
    return m_parts->surface.Read();
}
