#pragma once

#include "bench/Timing.h"
#include "platform/desktop/Offscreen.h"
#include "platform/desktop/SdlSurface.h"
#include "platform/draw/DrawList.h"

/// An offscreen surface on which drawing is timed until the picture is complete.
class TimedSurface {
public:
    explicit TimedSurface(Vec2Int a_size) : m_offscreen(a_size) {}

    SdlSurface& Get() const { return static_cast<SdlSurface&>(m_offscreen.GetSurface()); }

    template <class Draw>
    double MillisecondsTo(Draw a_draw) const {
        return Milliseconds([&] {
            a_draw();
            // Reading a pixel back waits for the driver.
            const SDL_Rect corner{0, 0, 1, 1};
            Uint32 pixel = 0;
            SDL_RenderReadPixels(Get().Handle(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
        });
    }

    /// Draws the running application, and gives the milliseconds that it took.
    double DrawFrame() const {
        return MillisecondsTo([this] { DrawList::Get().Paint(Get()); });
    }

private:
    Offscreen m_offscreen;
};
