#include "tools/map_import/Outlines.h"

#include <algorithm>
#include <stdexcept>

namespace MapImport {
namespace {

constexpr double kStep = 0.004;
constexpr double kWindowMargin = 0.15;
/// Half the width of the narrowest corridor between other sectors and of the narrowest cape.
constexpr double kCorridorRadius = 0.026;
constexpr double kCapeRadius = 0.011;
/// A real coast makes up for its half of the gap, and a little more, so that thin peninsulas survive.
constexpr double kCoastSwell = 0.014;
constexpr double kSoftness = 0.012;
constexpr double kTolerance = 0.0014;
/// Areas.
constexpr double kSmallestExclave = 0.03;
constexpr double kSmallestIsland = 0.009;
constexpr double kLargestSpeck = 0.0006;

/// The part of the map around one sector.
Territory WindowOn(const Territory& a_territory, int a_sector) {
    Box bounds;
    for (int i = 0; i < a_territory.Count(); ++i)
        if (a_territory[i] == a_sector)
            bounds.Include(a_territory.PointAt(i));
    const double margin = a_territory.step * std::round(kWindowMargin / a_territory.step);
    const Territory window = Territory::Over(bounds.Grown(margin), a_territory.step);
    return window.Map([&](int a_index) { return a_territory.Nearest(window.PointAt(a_index)); });
}

Mask LandOf(const Territory& a_window, int a_sector) {
    return a_window.Map([&](int a_index) { return a_window[a_index] == a_sector; });
}

Mask OpenTo(const Territory& a_window, int a_sector) {
    return a_window.Map([&](int a_index) { return a_window[a_index] == a_sector || a_window[a_index] == kSea; });
}

/// Sinks a sector's specks, and gives up its corridors and small exclaves, which would leave holes in the map when
/// they are rounded away.
void Tidy(const Territory& a_before, int a_sector, Territory& a_after) {
    const Territory window = WindowOn(a_before, a_sector);
    const auto set = [&](int a_index, int a_owner) {
        a_after[Cell(glm::round((window.PointAt(a_index) - a_after.origin) / kStep))] = a_owner;
    };

    const Mask open = OpenTo(window, a_sector);
    const Mask inner = Shrunk(open, kCorridorRadius);
    const Mask wide = Grown(inner, kCorridorRadius + kStep);
    Mask land = LandOf(window, a_sector);
    for (int i = 0; i < land.Count(); ++i) {
        if (land[i] && !wide[i]) {
            land[i] = false;
            set(i, kShared);
        }
    }

    const Mask offshore = Shrunk(open, 2 * kStep);
    const auto patches = Patches(land);
    for (size_t i = 1; i < patches.size(); ++i) {
        const double area = patches[i].size() * kStep * kStep;
        const bool isIsland = std::ranges::all_of(patches[i], [&](int a_index) { return offshore[a_index]; });
        if (area < (isIsland ? kLargestSpeck : kSmallestExclave))
            for (int index : patches[i])
                set(index, isIsland ? kSea : kShared);
    }
}

Territory Swollen(const Description& a_map, const Territory& a_territory) {
    const Grid<int> coast = NearestSet(a_territory.Map([&](int a_index) { return a_territory[a_index] != kSea; }));
    const double swell = a_map.IsInvented() ? 0 : kCoastSwell;
    return coast.Map([&](int a_index) {
        const int owner = a_territory[coast[a_index]];
        const double offshore = glm::distance(coast.PointAt(a_index), coast.PointAt(coast[a_index]));
        return offshore <= swell + a_map.sectors[owner].swell ? owner : kSea;
    });
}

Outline Trace(const Territory& a_territory, int a_sector, double a_gap) {
    const Territory window = WindowOn(a_territory, a_sector);
    const Mask land = Grown(Shrunk(LandOf(window, a_sector), a_gap / 2 + kCapeRadius - kStep / 2), kCapeRadius);

    std::vector<Ring> rings = Contours(Blurred(land, kSoftness), 0.5);
    std::ranges::stable_sort(rings, std::greater{}, [](const Ring& a_ring) { return AreaOf(a_ring); });

    // A lake's shore runs clockwise, so it fails the test of area; an island in it fails the other.
    Outline outline;
    for (const Ring& ring : rings) {
        const auto holdsIt = [&](const Ring& a_larger) { return Contains(a_larger, ring.front()); };
        if (AreaOf(ring) >= kSmallestIsland && std::ranges::none_of(outline, holdsIt))
            outline.push_back(Simplified(ring, kTolerance));
    }
    return outline;
}

}  // namespace

std::vector<Outline> TraceOutlines(const Description& a_map, const Cartogram& a_cartogram) {
    const Territory stretched = a_cartogram.Sample(kStep);
    Territory territory = stretched;
    for (int i = 0; i < std::ssize(a_map.sectors); ++i)
        Tidy(stretched, i, territory);
    DivideSharedLand(territory);
    territory = Swollen(a_map, territory);

    std::vector<Outline> outlines;
    for (int i = 0; i < std::ssize(a_map.sectors); ++i)
        if (outlines.emplace_back(Trace(territory, i, a_map.gap)).empty())
            throw std::runtime_error(a_map.sectors[i].code + " is too small to draw");
    return outlines;
}

}  // namespace MapImport
