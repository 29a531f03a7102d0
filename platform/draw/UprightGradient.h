#pragma once

#include <vector>

#include "platform/draw/Pixels.h"

struct GradientStop {
    /// From 0 at the bottom to 1 at the top.
    float height;
    Rgba color;
};

/// The area between those corners as a few straight runs of colour from its bottom to its top, if it looks just the
/// same so. Empty if it does not, as when it changes from left to right.
std::vector<GradientStop> AsUprightGradient(const Pixels& a_pixels, Vec2Int a_from, Vec2Int a_to);
