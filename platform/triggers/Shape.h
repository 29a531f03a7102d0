#pragma once

#include <vector>

#include "platform/Math.h"

namespace detail {

/// An area of the world's plane: a disc, or filled polygons.
class Shape {
public:
    using Ring = std::vector<Vec2>;

    Shape(Vec2 a_center, float a_radius);
    /// Rings without area are left out.
    explicit Shape(std::vector<Ring> a_rings);

    const Rect& Bounds() const { return m_bounds; }
    bool Contains(Vec2 a_point) const;
    bool Overlaps(const Shape& a_other) const;

private:
    bool IsDisc() const { return m_radius > 0; }
    bool ComesWithin(float a_distance, Vec2 a_point) const;

    Rect m_bounds;
    float m_radius = 0;
    std::vector<Ring> m_rings;
};

}  // namespace detail
