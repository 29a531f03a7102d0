#pragma once

#include "platform/Math.h"
#include "platform/Service.h"

class Surface;

/// The screen. Its coordinates are pixels, from the bottom-left corner, with y up.
class Display : public PlatformService {
public:
    /// At least one pixel each way. It may change between frames.
    virtual Vec2Int Size() const = 0;
    /// The part that no notch or rounded corner cuts into.
    virtual Rect SafeArea() const { return {Vec2(0), Vec2(Size())}; }
    /// Keeps the screen lit while nobody touches it.
    virtual void SetNeverSleep(bool a_bNeverSleep) = 0;

    /// What frames are drawn on. With none, drawing is skipped altogether.
    virtual Surface* GetSurface() = 0;
};
