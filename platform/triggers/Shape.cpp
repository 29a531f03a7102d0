/*
 * Tests areas of the plane for containment and overlap, with a cheap check of the bounds ahead of
 * the exact one. A disc counts as a centre and a radius, so overlapping it means coming within
 * that radius of the centre. Polygons are compared edge by edge, then tested for one lying inside
 * the other. The constructor corrects the rings first, because the edge loops need them closed and
 * the area test needs them wound one way.
 */
#include "platform/triggers/Shape.h"

#include <algorithm>

// Exact coordinates: snapping them to a grid first is slow, and only set operations need it.
#define BOOST_GEOMETRY_NO_ROBUSTNESS
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry/algorithms/area.hpp>
#include <boost/geometry/algorithms/correct.hpp>
#include <boost/geometry/algorithms/distance.hpp>
#include <boost/geometry/algorithms/intersects.hpp>
#include <boost/geometry/geometries/geometries.hpp>
#include <boost/geometry/geometries/register/point.hpp>
#include <boost/geometry/geometries/register/ring.hpp>
#include <boost/geometry/strategies/strategies.hpp>

BOOST_GEOMETRY_REGISTER_POINT_2D(Vec2, float, boost::geometry::cs::cartesian, x, y)
BOOST_GEOMETRY_REGISTER_RING(::detail::Shape::Ring)

namespace detail {

namespace geometry = boost::geometry;

namespace {

using Edge = geometry::model::referring_segment<const Vec2>;

Rect BoundsOf(const Edge& a_edge) {
    return {glm::min(a_edge.first, a_edge.second), glm::max(a_edge.first, a_edge.second)};
}

/// The library's own test first indexes both rings, which takes far longer than trying a box's four edges on a coast.
bool RingsOverlap(const Shape::Ring& a_ring, const Shape::Ring& a_other, const Rect& a_otherBounds) {
    // A closed ring repeats its first point at the end, so these pairs cover every edge: a square
    // has five points and four edges.
    for (std::size_t i = 1; i < a_ring.size(); ++i) {
        const Edge edge{a_ring[i - 1], a_ring[i]};
        const Rect bounds = BoundsOf(edge);
        if (!bounds.Overlaps(a_otherBounds))
            continue;
        for (std::size_t k = 1; k < a_other.size(); ++k) {
            const Edge otherEdge{a_other[k - 1], a_other[k]};
            if (bounds.Overlaps(BoundsOf(otherEdge)) && geometry::intersects(edge, otherEdge))
                return true;
        }
    }
    // No edges cross, so the rings are either apart or one encloses the other, and a single point
    // of each settles which.
    return geometry::intersects(a_ring.front(), a_other) || geometry::intersects(a_other.front(), a_ring);
}

}  // namespace

// With a radius of 0 the shape counts as no disc and has no rings, so it contains and overlaps
// nothing.
Shape::Shape(Vec2 a_center, float a_radius)
    : m_bounds(Rect::Around(a_center, Vec2(2 * a_radius))), m_radius(a_radius) {}

Shape::Shape(std::vector<Ring> a_rings) : m_rings(std::move(a_rings)) {
    // Starts the bounds at a point of the shape, so that the default rectangle does not stretch
    // them.
    if (!m_rings.empty() && !m_rings.front().empty())
        m_bounds = Rect::Around(m_rings.front().front(), Vec2(0));
    for (Ring& ring : m_rings) {
        geometry::correct(ring);
        for (const Vec2 point : ring)
            m_bounds = {glm::min(m_bounds.min, point), glm::max(m_bounds.max, point)};
    }
    // This must follow the correction, which makes the area of a ring positive whichever way it
    // was given. The negated comparison also drops a ring whose area is NaN.
    std::erase_if(m_rings, [](const Ring& a_ring) { return !(geometry::area(a_ring) > 0); });
}

bool Shape::Contains(Vec2 a_point) const {
    return m_bounds.Contains(a_point) && ComesWithin(0, a_point);
}

bool Shape::Overlaps(const Shape& a_other) const {
    if (!m_bounds.Overlaps(a_other.m_bounds))
        return false;
    // Two discs of radius 2 and 3 overlap up to a distance of 5 between their centres. If just the
    // other is a disc, the roles are swapped once.
    if (IsDisc())
        return a_other.ComesWithin(m_radius, m_bounds.Center());
    if (a_other.IsDisc())
        return a_other.Overlaps(*this);

    for (const Ring& ring : m_rings) {
        for (const Ring& otherRing : a_other.m_rings) {
            if (RingsOverlap(ring, otherRing, a_other.m_bounds))
                return true;
        }
    }
    return false;
}

bool Shape::ComesWithin(float a_distance, Vec2 a_point) const {
    if (IsDisc())
        return glm::distance(a_point, m_bounds.Center()) <= m_radius + a_distance;
    // The distance to a filled ring is 0 for a point inside it, so a_distance 0 asks for
    // containment, edge included.
    return std::any_of(m_rings.begin(), m_rings.end(),
                       [&](const Ring& a_ring) { return geometry::distance(a_point, a_ring) <= a_distance; });
}

}  // namespace detail
