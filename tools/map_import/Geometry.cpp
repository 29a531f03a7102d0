/*
 * Measures and reshapes rings and outlines, leaving areas, containment, distances and
 * simplification to Boost.Geometry. AsArea copies a ring into a Boost type that follows the same
 * conventions, and the functions on outlines visit ring after ring and combine the results.
 * Nothing is kept between calls.
 */
#include "tools/map_import/Geometry.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/register/point.hpp>
#include <cmath>
#include <numbers>

BOOST_GEOMETRY_REGISTER_POINT_2D(MapImport::Point, double, boost::geometry::cs::cartesian, x, y)

namespace MapImport {
namespace {

namespace bg = boost::geometry;
using Area = bg::model::ring<Point, /*ClockWise=*/false, /*Closed=*/false>;
using Line = bg::model::segment<Point>;

// The type is declared counter-clockwise and open, as a Ring is, so areas come out positive and
// the closing edge is implied.
Area AsArea(const Ring& a_ring) {
    return {a_ring.begin(), a_ring.end()};
}

}  // namespace

Box BoundsOf(const Outline& a_outline) {
    Box bounds;
    for (const Ring& ring : a_outline)
        for (Point point : ring)
            bounds.Include(point);
    return bounds;
}

double AreaOf(const Ring& a_ring) {
    return bg::area(AsArea(a_ring));
}

double AreaOf(const Outline& a_outline) {
    double area = 0;
    for (const Ring& ring : a_outline)
        area += AreaOf(ring);
    return area;
}

// A point exactly on the border counts as outside.
bool Contains(const Ring& a_ring, Point a_point) {
    return bg::within(a_point, AsArea(a_ring));
}

double Distance(const Outline& a_first, const Outline& a_second) {
    // Stays infinite if either outline is empty.
    double nearest = kInfinity;
    for (const Ring& first : a_first)
        for (const Ring& second : a_second)
            nearest = std::min(nearest, bg::distance(AsArea(first), AsArea(second)));
    return nearest;
}

double DistanceToLine(const Outline& a_outline, Point a_from, Point a_to) {
    double nearest = kInfinity;
    for (const Ring& ring : a_outline) {
        // Testing one end is enough: a line that starts outside and enters the ring crosses an
        // edge, which the loop below measures as 0.
        if (Contains(ring, a_from))
            return 0;
        for (size_t i = 0; i < ring.size(); ++i)
            nearest = std::min(nearest, bg::distance(Line(a_from, a_to), Line(ring[i], ring[(i + 1) % ring.size()])));
    }
    return nearest;
}

double DistanceToLine(Point a_point, Point a_from, Point a_to) {
    return bg::distance(a_point, Line(a_from, a_to));
}

Ring Simplified(const Ring& a_ring, double a_tolerance) {
    bg::model::linestring<Point> loop(a_ring.begin(), a_ring.end());
    // Simplifying works on an open line and keeps its two ends. Repeating the first point brings
    // the closing edge in, and the repeat is dropped again on return.
    loop.push_back(a_ring.front());
    bg::model::linestring<Point> simple;
    bg::simplify(loop, simple, a_tolerance);
    return {simple.begin(), simple.end() - 1};
}

// Each edge adds its start and the points between, but not its end, which the next edge adds. An
// edge 1 long with a step of 0.4 takes ceil(2.5) = 3 parts, so points at 0, 1/3 and 2/3. An edge
// of no length adds nothing, which removes repeated points.
Ring Subdivided(const Ring& a_ring, double a_step) {
    Ring fine;
    for (size_t i = 0; i < a_ring.size(); ++i) {
        const Point from = a_ring[i];
        const Point to = a_ring[(i + 1) % a_ring.size()];
        const double steps = std::ceil(glm::distance(from, to) / a_step);
        for (int step = 0; step < steps; ++step)
            fine.push_back(glm::mix(from, to, step / steps));
    }
    return fine;
}

Ring Ellipse(Point a_centre, Point a_radii, int a_points) {
    Ring ring;
    for (int i = 0; i < a_points; ++i) {
        const double angle = 2 * std::numbers::pi * i / a_points;
        ring.push_back(a_centre + a_radii * Point(std::cos(angle), std::sin(angle)));
    }
    return ring;
}

Point Wiggle(Point a_at) {
    // Waves of unrelated lengths and directions, so that no pattern shows.
    const auto waves = [](double a_u, double a_v) {
        return 0.6 * std::sin(0.7 * a_u + 2.1 * a_v + 1) + 0.35 * std::sin(4.3 * a_v - 2.3 * a_u + 2) +
               0.18 * std::sin(3.1 * a_u + 8.9 * a_v);
    };
    // Swapping and shifting the coordinates keeps x and y from moving in step. The result depends
    // on the place alone, so repeated imports agree.
    return {waves(a_at.x, a_at.y), waves(a_at.y + 5, a_at.x + 3)};
}

}  // namespace MapImport
