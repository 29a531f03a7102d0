#pragma once

#include <set>
#include <string>

#include "tools/map_import/Geometry.h"

namespace MapImport {

struct Shape {
    Outline outline;
    Box bounds;
    Point position;
};

struct Sector : Shape {
    std::vector<Point> stars;
    /// The sectors that it borders or has a sea crossing to.
    std::set<int> adjacent;
    /// Those of `adjacent` that a link can reach.
    std::vector<int> neighbours;
    std::string color;
};

/// A map as it will be played, in world units. Sectors and decor are in the order of the description.
struct Layout {
    std::vector<Sector> sectors;
    std::vector<Shape> decor;

    /// Whether a player who owns only these sectors can drag this link: it passes no other land and no decor, and the
    /// beam catches no third star on its way.
    bool IsClear(Point a_from, int a_fromSector, Point a_to, int a_toSector) const;
    /// The length of the shortest clear link between two sectors; infinite when there is none of a fair length.
    double ShortestLink(int a_first, int a_second) const;
};

/// The price grows with the square of the length, so nobody should have to buy a link longer than this.
constexpr double kLongestLink = 0.55;

}  // namespace MapImport
