/*
 * Reads a map's JSON into world units and answers geometric questions about it with
 * Boost.Geometry. Load multiplies every length by the file's scale once, so the queries and the
 * widths below work in world units alone. The queries build polygons afresh from the stored rings
 * on each call and keep nothing between calls. CanLink rests on IsNearLine, which in turn rests on
 * the bounding box that ReadShape gathers.
 */
#include "tests/content/MapFile.h"

#include <algorithm>
#include <boost/geometry/algorithms/distance.hpp>
#include <boost/geometry/algorithms/intersects.hpp>
#include <boost/geometry/algorithms/is_valid.hpp>
#include <boost/geometry/algorithms/within.hpp>
#include <boost/geometry/geometries/geometries.hpp>
#include <boost/geometry/geometries/register/point.hpp>
#include <boost/geometry/strategies/strategies.hpp>
#include <boost/json/value_to.hpp>
#include <cmath>

#include "tests/content/ContentFiles.h"

BOOST_GEOMETRY_REGISTER_POINT_2D(MapFile::Point, double, boost::geometry::cs::cartesian, x, y)

namespace {

namespace bg = boost::geometry;
namespace json = boost::json;
using Point = MapFile::Point;
using Line = bg::model::segment<Point>;
using Box = bg::model::box<Point>;
using Area = bg::model::multi_polygon<bg::model::polygon<Point, /*ClockWise=*/false, /*Closed=*/false>>;

constexpr double kLinkWidth = 0.008;
constexpr double kBeamWidth = 0.06;
constexpr double kStarRadius = 0.055;

// Each ring becomes a polygon of its own, without holes. The model is open and counter-clockwise,
// so a ring does not repeat its first point at the end.
Area AreaOf(const MapFile::Shape& a_shape) {
    Area area;
    for (const MapFile::Ring& ring : a_shape.outline)
        area.emplace_back().outer().assign(ring.begin(), ring.end());
    return area;
}

// Takes a point or a segment. The modulo adds the closing edge: in a ring of 4 points, i = 3 joins
// point 3 to point 0. Without any ring the result stays INFINITY.
template <class Geometry>
double DistanceToRim(const MapFile::Shape& a_shape, const Geometry& a_geometry) {
    double nearest = INFINITY;
    for (const MapFile::Ring& ring : a_shape.outline)
        for (size_t i = 0; i < ring.size(); ++i)
            nearest = std::min(nearest, bg::distance(a_geometry, Line(ring[i], ring[(i + 1) % ring.size()])));
    return nearest;
}

Point Place(Point a_origin, const json::value& a_x, const json::value& a_y, double a_scale) {
    return {a_origin.x + a_x.to_number<double>() * a_scale, a_origin.y + a_y.to_number<double>() * a_scale};
}

// The outline is stored relative to the position: at scale 0.5, a position of 4 and an offset of 2
// give 2 + 1 = 3. The box starts at the position, so it holds that point even if the outline does
// not.
MapFile::Shape ReadShape(const json::value& a_entry, std::string_view a_idMember, double a_scale) {
    const Point position = Place({}, a_entry.at("position").at(0), a_entry.at("position").at(1), a_scale);
    MapFile::Shape shape{json::value_to<std::string>(a_entry.at(a_idMember)), position, {}, position, position};
    for (const json::value& points : a_entry.at("outline").as_array()) {
        MapFile::Ring& ring = shape.outline.emplace_back();
        for (const json::value& pair : points.as_array()) {
            const Point point = ring.emplace_back(Place(position, pair.at(0), pair.at(1), a_scale));
            shape.min = {std::min(shape.min.x, point.x), std::min(shape.min.y, point.y)};
            shape.max = {std::max(shape.max.x, point.x), std::max(shape.max.y, point.y)};
        }
    }
    return shape;
}

// The braces fill the base Shape and then the fields in the order in which Sector declares them,
// so reordering those fields changes what is read into them. Stars, like outlines, are stored
// relative to the sector's position.
MapFile::Sector ReadSector(const json::value& a_entry, double a_scale) {
    MapFile::Sector sector{
        ReadShape(a_entry, "countryCode", a_scale),       json::value_to<std::string>(a_entry.at("name")),
        json::value_to<std::string>(a_entry.at("color")), a_entry.at("childIdx").to_number<int>(),
        a_entry.at("zoneIdx").to_number<int>(),           json::value_to<std::vector<int>>(a_entry.at("neighbours"))};
    for (const json::value& star : a_entry.at("starDataConfigs").as_array())
        sector.stars.push_back(Place(sector.position, star.at("positionX"), star.at("positionY"), a_scale));
    return sector;
}

}  // namespace

double Distance(Point a_from, Point a_to) {
    return std::hypot(a_to.x - a_from.x, a_to.y - a_from.y);
}

// An empty outline needs its own answer because Boost counts a multi-polygon without polygons as
// valid. Boost may write a message on success too, so the text is returned only on failure.
std::string MapFile::Shape::OutlineFault() const {
    if (outline.empty())
        return "it has no ring";
    std::string fault;
    return bg::is_valid(AreaOf(*this), fault) ? "" : fault;
}

// The distance to the rim has no sign; the inside test supplies it. A point 0.1 beyond the rim
// gives -0.1.
double MapFile::Shape::Depth(Point a_point) const {
    return DistanceToRim(*this, a_point) * (bg::within(a_point, AreaOf(*this)) ? 1 : -1);
}

// The boxes rule out distant pairs before the costlier test of the polygons. A single shared rim
// point counts as touching.
bool MapFile::Shape::Touches(const Shape& a_other) const {
    return bg::intersects(Box(min, max), Box(a_other.min, a_other.max)) &&
           bg::intersects(AreaOf(*this), AreaOf(a_other));
}

// A line wholly inside the shape may be far from the rim, hence the test of a_from. One end is
// enough: if only the other end is inside, the line crosses the rim and its distance is 0, which
// is below any positive reach.
bool MapFile::Shape::IsNearLine(Point a_from, Point a_to, double a_reach) const {
    const Line line(a_from, a_to);
    const Box around({min.x - a_reach, min.y - a_reach}, {max.x + a_reach, max.y + a_reach});
    return bg::intersects(line, around) && (bg::within(a_from, AreaOf(*this)) || DistanceToRim(*this, line) < a_reach);
}

MapFile MapFile::Load(const std::string& a_mode) {
    const json::value root = LoadContentJson("maps/" + a_mode + ".json");
    MapFile map{json::value_to<std::string>(root.at("GameMode")),
                root.at("camOrthoSizeLimits").at(0).to_number<double>(),
                root.at("camOrthoSizeLimits").at(1).to_number<double>(),
                root.at("camOrthoSizeOnChoose").to_number<double>(),
                json::value_to<std::vector<std::string>>(root.at("colors")),
                json::value_to<std::vector<std::string>>(root.at("skyColors"))};
    const double scale = root.at("scale").to_number<double>();
    for (const json::value& sector : root.at("allSectors").as_array())
        map.sectors.push_back(ReadSector(sector, scale));
    for (const json::value& decor : root.at("decor").as_array())
        map.decor.push_back(ReadShape(decor, "kind", scale));
    return map;
}

// The two sectors are told from the rest by address, so they must be elements of this map's own
// list, not copies. Their outlines do not block the link, but their other stars can; decor blocks
// it wherever it lies.
bool MapFile::CanLink(const Sector& a_first, Point a_from, const Sector& a_second, Point a_to) const {
    const auto blocks = [&](const Shape& a_shape) { return a_shape.IsNearLine(a_from, a_to, kLinkWidth / 2); };
    // Stars of sectors not yet owned count too: the link must stay possible after those are bought.
    const auto joinsTheChain = [&](Point a_star) {
        // The ends of the link are left out by their zero distance. Another star counts when it is
        // nearer to the line than 0.06 / 2 + 0.055 = 0.085.
        return Distance(a_star, a_from) > 0 && Distance(a_star, a_to) > 0 &&
               bg::distance(a_star, Line(a_from, a_to)) < kBeamWidth / 2 + kStarRadius;
    };
    const auto isInTheWay = [&](const Sector& a_sector) {
        return std::ranges::any_of(a_sector.stars, joinsTheChain) ||
               (&a_sector != &a_first && &a_sector != &a_second && blocks(a_sector));
    };
    return std::ranges::none_of(sectors, isInTheWay) && std::ranges::none_of(decor, blocks);
}
