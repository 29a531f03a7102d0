#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <limits>
#include <vector>

namespace MapImport {

using Point = glm::dvec2;
/// A closed line. The last point does not repeat the first.
using Ring = std::vector<Point>;
/// Filled, counter-clockwise rings that lie apart.
using Outline = std::vector<Ring>;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// An upright rectangle, empty until it includes a point.
struct Box {
    Point min{kInfinity};
    Point max{-kInfinity};

    void Include(Point a_point) {
        min = glm::min(min, a_point);
        max = glm::max(max, a_point);
    }
    Box Grown(double a_margin) const { return {min - a_margin, max + a_margin}; }
    bool Overlaps(const Box& a_other) const {
        return min.x <= a_other.max.x && a_other.min.x <= max.x && min.y <= a_other.max.y && a_other.min.y <= max.y;
    }
    Point Size() const { return max - min; }
    Point Centre() const { return (min + max) / 2.0; }
    double LongerSide() const { return glm::max(Size().x, Size().y); }
};

Box BoundsOf(const Outline& a_outline);
/// Negative for a clockwise ring.
double AreaOf(const Ring& a_ring);
double AreaOf(const Outline& a_outline);
bool Contains(const Ring& a_ring, Point a_point);

/// The distances are 0 where the two touch or one holds the other.
double Distance(const Outline& a_first, const Outline& a_second);
double DistanceToLine(const Outline& a_outline, Point a_from, Point a_to);
double DistanceToLine(Point a_point, Point a_from, Point a_to);

/// Drops the points that move the line by less than the tolerance.
Ring Simplified(const Ring& a_ring, double a_tolerance);
/// Adds points until no edge is longer than the step.
Ring Subdivided(const Ring& a_ring, double a_step);
Ring Ellipse(Point a_centre, Point a_radii, int a_points);

/// A smooth, irregular offset about 1 long that changes over distances of about 1.
Point Wiggle(Point a_at);

}  // namespace MapImport
