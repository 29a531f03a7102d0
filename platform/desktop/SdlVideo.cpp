#include "platform/desktop/SdlVideo.h"

#include <stdexcept>
#include <string>

#include "platform/desktop/DisplayLoss.h"
#include "platform/desktop/SdlSurface.h"

namespace {

bool IsSet(const char* a_variable) {
    const char* value = SDL_getenv(a_variable);
    return value && *value;
}

}  // namespace

SdlVideo::SdlVideo() {
    // The ends that signals ask for are heard of by the main loop itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A window among others has no business switching the desktop's compositor off.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!IsSet("SDL_VIDEODRIVER")) {
        // Left to itself SDL falls back on drivers that show nothing, and complains of each one that it tries.
        std::string drivers = IsSet("DISPLAY") ? "x11," : "";
        if (IsSet("WAYLAND_DISPLAY"))
            drivers += "wayland,";
        if (drivers.empty())
            throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        drivers.pop_back();
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    }
    // Before the display is opened, so that its loss at any moment of the start ends the game with its own one line.
    DisplayLoss::HearOfItFromHere();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        ThrowSdlError("there is no display");
    DisplayLoss::NoteTheServer();
}

SdlVideo::SdlVideo(const char* a_driver) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, a_driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        ThrowSdlError("the video driver does not start");
}

SdlVideo::~SdlVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlVideo::Window SdlVideo::OpenWindow(const char* a_title, Vec2Int a_size, Uint32 a_flags) const {
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Without the last flag the renderer would close the window and open another.
    Window window(SDL_CreateWindow(a_title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, a_size.x, a_size.y,
                                   a_flags | SDL_WINDOW_OPENGL));
    if (!window)
        ThrowSdlError("the window cannot be opened");
    return window;
}
