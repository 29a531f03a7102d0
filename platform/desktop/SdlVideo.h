#pragma once

#include <SDL.h>

#include "platform/Math.h"
#include "platform/desktop/Owned.h"

/// Keeps SDL's video and events running.
class SdlVideo {
public:
    using Window = Owned<SDL_Window, SDL_DestroyWindow>;

    /// On the player's display. Throws when there is none: a driver that shows nothing counts only when
    /// SDL_VIDEODRIVER asks for it. The game's handlers of X's errors hold from before it opens (DisplayLoss).
    SdlVideo();
    /// On that driver, whatever the environment says. Both leave signals alone.
    explicit SdlVideo(const char* a_driver);
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    ~SdlVideo();

    /// Centred. Throws when it cannot be opened.
    Window OpenWindow(const char* a_title, Vec2Int a_size, Uint32 a_flags) const;
};
