#pragma once

#include <memory>

#include "platform/draw/Surface.h"

/// A surface like the window's that needs no display. It takes SDL's video for itself: there is one at a time.
class Offscreen {
public:
    /// Throws when there is no OpenGL.
    explicit Offscreen(Vec2Int a_size);
    ~Offscreen();

    Vec2Int Size() const { return m_size; }
    Surface& GetSurface() const;
    /// What was drawn last.
    Pixels Read() const;

private:
    struct Parts;

    Vec2Int m_size;
    std::unique_ptr<Parts> m_parts;
};
