#pragma once

#include <span>
#include <vector>

#include "platform/Math.h"

/// Cuts a ring of either winding into triangles, as three indices into it each.
/// A ring that crosses itself gets some cover, but not an exact one.
std::vector<int> Triangulate(std::span<const Vec2> a_ring);
