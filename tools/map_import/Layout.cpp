/*
 * Judges straight links between stars by what lies near the line: outlines, decor and other stars.
 * ShortestLink tries each pair of stars from two sectors and leaves the verdict to IsClear. A
 * sector that has no stars yet gives infinity.
 */
#include "tools/map_import/Layout.h"

#include <algorithm>

namespace MapImport {
namespace {

/// Both allow for a finger that is a little off the star's centre.
constexpr double kLinkClearance = 0.012;
constexpr double kBeamReach = 0.1;

}  // namespace

bool Layout::IsClear(Point a_from, int a_fromSector, Point a_to, int a_toSector) const {
    const Box around = Box{glm::min(a_from, a_to), glm::max(a_from, a_to)}.Grown(kLinkClearance);
    const auto blocks = [&](const Shape& a_shape) {
        return a_shape.bounds.Overlaps(around) && DistanceToLine(a_shape.outline, a_from, a_to) < kLinkClearance;
    };
    // The two ends are recognised by exact equality, so callers must pass unaltered copies of
    // stored stars.
    const auto isCaught = [&](Point a_star) {
        return a_star != a_from && a_star != a_to && DistanceToLine(a_star, a_from, a_to) < kBeamReach;
    };

    // Stars count in every sector, but the outlines of the two end sectors never block.
    for (int i = 0; i < std::ssize(sectors); ++i) {
        if (std::ranges::any_of(sectors[i].stars, isCaught))
            return false;
        if (i != a_fromSector && i != a_toSector && blocks(sectors[i]))
            return false;
    }
    return std::ranges::none_of(decor, blocks);
}

double Layout::ShortestLink(int a_first, int a_second) const {
    double shortest = kInfinity;
    for (Point from : sectors[a_first].stars) {
        for (Point to : sectors[a_second].stars) {
            const double length = glm::distance(from, to);
            // The cheap length tests come first, since IsClear walks the whole map.
            if (length <= kLongestLink && length < shortest && IsClear(from, a_first, to, a_second))
                shortest = length;
        }
    }
    return shortest;
}

}  // namespace MapImport
