/*
 * Runs the whole import, from a description to a layout with outlines, stars, neighbours and
 * colours. The land is painted and stretched first, and the outlines are traced from the result;
 * the later steps fill in the sectors in place. Sectors are known by their index in the
 * description throughout, so their order must not change. Adjacency has to be found before
 * neighbours and colours, which both read it.
 */
#include "tools/map_import/Import.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/map_import/Outlines.h"
#include "tools/map_import/Stars.h"

namespace MapImport {
namespace {

constexpr int kDecorPoints = 20;
constexpr double kDecorWobble = 0.05;
/// Sectors nearer each other than this many gaps have a border.
constexpr double kBorderGaps = 1.4;

Shape Blob(Point a_centre, double a_size) {
    const double radius = a_size / 2;
    Ring ring = Ellipse(a_centre, Point(radius), kDecorPoints);
    // Dividing by the size makes the ring about 1 across for Wiggle, so small and large blobs are
    // equally uneven. The place still counts, so blobs of one size differ in shape.
    for (Point& point : ring)
        point += radius * kDecorWobble * Wiggle(point / a_size);
    return {{ring}, BoundsOf({ring}), a_centre};
}

void FindAdjacent(const Description& a_map, std::vector<Sector>& a_sectors) {
    const auto join = [&](int a_first, int a_second) {
        a_sectors[a_first].adjacent.insert(a_second);
        a_sectors[a_second].adjacent.insert(a_first);
    };
    // A gap of 0.02 gives a reach of 0.028, which leaves room for outlines that do not keep
    // exactly to the gap.
    const double reach = kBorderGaps * a_map.gap;
    for (int i = 0; i < std::ssize(a_sectors); ++i)
        for (int j = 0; j < i; ++j)
            if (a_sectors[i].bounds.Grown(reach).Overlaps(a_sectors[j].bounds) &&
                Distance(a_sectors[i].outline, a_sectors[j].outline) < reach)
                join(i, j);
    // A crossing between sectors that already share a border adds nothing new.
    for (const auto& [first, second] : a_map.crossings)
        join(first, second);
}

/// A border that no link can cross makes no neighbours: a player could buy the sector and never reach its stars.
void FindNeighbours(const Description& a_map, Layout& a_layout) {
    // A crossing is asked for by name in the description, so one that fails is an error, while a
    // plain border without a link is merely reported below.
    for (const auto& [first, second] : a_map.crossings)
        if (std::isinf(a_layout.ShortestLink(first, second)))
            throw std::runtime_error(fmt::format("the crossing from {} to {} is too long or blocked",
                                                 a_map.sectors[first].code, a_map.sectors[second].code));

    for (int i = 0; i < std::ssize(a_layout.sectors); ++i) {
        for (int other : a_layout.sectors[i].adjacent) {
            if (!std::isinf(a_layout.ShortestLink(i, other)))
                a_layout.sectors[i].neighbours.push_back(other);
            else if (i < other)
                fmt::print("{}: no link crosses the border of {} and {}\n", a_map.gameMode, a_map.sectors[i].code,
                           a_map.sectors[other].code);
        }
    }
}

/// A sector without a colour of its own takes the one whose nearest use is farthest away, and never that of an adjacent
/// sector.
void Paint(const Description& a_map, std::vector<Sector>& a_sectors) {
    // The given colours are all set before any is chosen, so that the choices also respect sectors
    // further down the list.
    for (size_t i = 0; i < a_sectors.size(); ++i)
        a_sectors[i].color = a_map.sectors[i].color;
    for (Sector& sector : a_sectors) {
        if (!sector.color.empty())
            continue;
        // A colour scores 0 if an adjacent sector has it, else the distance to its nearest use,
        // and infinity if unused. With scores of 0, 0.7 and infinity the third wins; among equals
        // the earlier in the palette does. The palette must not be empty.
        sector.color = std::ranges::max(a_map.palette, {}, [&](const std::string& a_color) {
            double nearest = kInfinity;
            for (int i = 0; i < std::ssize(a_sectors); ++i)
                if (a_sectors[i].color == a_color)
                    nearest = std::min(nearest, sector.adjacent.contains(i)
                                                    ? 0
                                                    : glm::distance(sector.position, a_sectors[i].position));
            return nearest;
        });
    }
}

}  // namespace

Layout Import(const Description& a_map, const std::filesystem::path& a_atlasFolder) {
    const Cartogram cartogram(a_map, PaintTerritory(a_map, Atlas::For(a_map, a_atlasFolder)));

    Layout layout;
    for (const Outline& outline : TraceOutlines(a_map, cartogram))
        layout.sectors.push_back({{outline, BoundsOf(outline)}});
    // Decor takes the same way as the land, through projection and stretching, and so keeps its
    // place beside it.
    for (const DecorDescription& decor : a_map.decor)
        layout.decor.push_back(Blob(cartogram.ToWorld(Project(a_map, decor.at)), decor.size));

    FindAdjacent(a_map, layout.sectors);
    PlaceStars(a_map, layout);
    // Comes after PlaceStars, since links are sought in the layout that it has filled.
    FindNeighbours(a_map, layout);
    Paint(a_map, layout.sectors);
    return layout;
}

}  // namespace MapImport
