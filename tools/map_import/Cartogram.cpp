/*
 * Stretches a projected map until the sectors' areas suit their numbers of stars. The constructor
 * works out the wanted areas and lays m_source, a sheet over the finished map that tells for each
 * spot which projected point belongs there. StretchTowards bends the sheet in small steps, while
 * m_projected stays as it was. Sample reads the sheet from world to projection, and ToWorld
 * searches it the other way.
 */
#include "tools/map_import/Cartogram.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace MapImport {
namespace {

constexpr double kFewestStars = 2;
constexpr double kMostStars = 12;
/// The room for n stars is kStarRoom * n ^ kRoomGrowth: stars stand a little wider apart in a large sector.
constexpr double kStarRoom = 0.057;
constexpr double kRoomGrowth = 1.06;

constexpr double kSeaMargin = 0.9;
constexpr double kSheetStep = 0.02;
constexpr double kFlowStep = 0.06;
/// The sheet does not bend over distances shorter than this.
constexpr double kStiffness = 0.07;
constexpr int kStretches = 24;
/// The share of a sector's error that one stretch sets out to mend.
constexpr double kStretchRate = 0.2;

// Four stars get 0.057 * 4 ^ 1.06, about 0.248, where plain proportion would give 0.228.
double AreaForStars(double a_stars) {
    return kStarRoom * std::pow(a_stars, kRoomGrowth);
}

double Sum(const std::vector<double>& a_values) {
    return std::accumulate(a_values.begin(), a_values.end(), 0.0);
}

std::vector<double> AreasIn(const Territory& a_territory, size_t a_sectors) {
    std::vector<double> areas(a_sectors);
    // Negative values mark samples that belong to no sector.
    for (int owner : a_territory.values)
        if (owner >= 0)
            areas[owner] += a_territory.step * a_territory.step;
    return areas;
}

std::vector<double> WantedAreas(const Description& a_map, const std::vector<double>& a_trueAreas) {
    constexpr int kRefinements = 100;
    std::vector<double> stars(a_trueAreas.size());
    double factor = 1;
    // Fixed counts and the clamp pull the average away from the wanted one, so the common factor
    // is corrected again and again. If ten sectors should average 6 stars but sum up to 50, it
    // grows by 60 / 50 = 1.2. Where the limits leave no room, the average stays off.
    for (int round = 0; round < kRefinements; ++round) {
        for (size_t i = 0; i < stars.size(); ++i) {
            // An evenness of 0 shares the stars out by area, and an evenness of 1 gives all
            // sectors the same share.
            const double share = factor * std::pow(a_trueAreas[i], 1 - a_map.evenness);
            stars[i] = a_map.sectors[i].stars ? *a_map.sectors[i].stars : std::clamp(share, kFewestStars, kMostStars);
        }
        factor *= a_map.averageStars * stars.size() / Sum(stars);
    }
    std::ranges::transform(stars, stars.begin(), AreaForStars);
    return stars;
}

Box LandBounds(const Territory& a_territory) {
    Box bounds;
    for (int i = 0; i < a_territory.Count(); ++i)
        if (a_territory[i] != kSea)
            bounds.Include(a_territory.PointAt(i));
    return bounds;
}

}  // namespace

Cartogram::Cartogram(const Description& a_map, Territory a_projected) : m_projected(std::move(a_projected)) {
    const std::vector<double> trueAreas = AreasIn(m_projected, a_map.sectors.size());
    // A sector without land has no samples that could well up, so no stretching would give it an
    // area.
    for (size_t i = 0; i < trueAreas.size(); ++i)
        if (trueAreas[i] == 0)
            throw std::runtime_error(a_map.sectors[i].code + " has no land on the map");

    const std::vector<double> wanted = WantedAreas(a_map, trueAreas);
    // The scale is for lengths, hence the root: four times the area needs twice the length. This
    // makes the total right, and the stretches then only shift area between sectors.
    const double scale = a_map.IsInvented() ? 1 : std::sqrt(Sum(wanted) / Sum(trueAreas));
    const Box land = LandBounds(m_projected);
    m_source = Grid<Point>::Over(Box{land.min * scale, land.max * scale}.Grown(kSeaMargin), kSheetStep);
    // At first each node holds its own position in the projection. With a scale of 2, the node at
    // (1, 0.5) holds (0.5, 0.25).
    m_source = m_source.Map([&](int a_index) { return m_source.PointAt(a_index) / scale; });

    // An invented map keeps the shapes it was given.
    if (!a_map.IsInvented())
        for (int i = 0; i < kStretches; ++i)
            StretchTowards(wanted);
}

Territory Cartogram::Sample(double a_step) const {
    const Territory world = Territory::Over(m_source.Bounds(), a_step);
    return world.Map([&](int a_index) { return m_projected.Nearest(m_source.Interpolated(world.PointAt(a_index))); });
}

Point Cartogram::ToWorld(Point a_projected) const {
    // The sheet only leads from world to projection, so the way back is a search for the node with
    // the nearest source. The answer is always a node, and so no finer than kSheetStep.
    const auto nearest = std::ranges::min_element(m_source.values, {},
                                                  [&](Point a_source) { return glm::distance(a_source, a_projected); });
    return m_source.PointAt(static_cast<int>(nearest - m_source.values.begin()));
}

void Cartogram::StretchTowards(const std::vector<double>& a_areas) {
    // The sheet moves like a liquid that wells up in sectors that are too small and drains from those too large.
    const Territory territory = Sample(kSheetStep);
    // Measured afresh for each stretch, as the one before has changed the areas.
    const std::vector<double> areas = AreasIn(territory, a_areas.size());
    const double sampleArea = kSheetStep * kSheetStep;

    auto welling = Grid<double>::Over(territory.Bounds(), kFlowStep);
    for (int i = 0; i < territory.Count(); ++i) {
        if (const int owner = territory[i]; owner >= 0) {
            const Cell cell(glm::round((territory.PointAt(i) - welling.origin) / kFlowStep));
            // The logarithm is positive for a sector that is too small, negative for one too large
            // and zero at the right size. A sector at half its wanted area wells up by 0.2 * ln 2,
            // about 0.14 of its area. Several samples add up in one cell of the coarser flow grid.
            welling[cell] += kStretchRate * sampleArea * std::log(a_areas[owner] / areas[owner]);
        }
    }
    std::vector<std::pair<Point, double>> springs;
    // A source in a plane pushes outwards with its strength divided by 2 * pi * distance. Cells
    // without welling are left out to shorten the sum below.
    for (int i = 0; i < welling.Count(); ++i)
        if (welling[i] != 0)
            springs.emplace_back(welling.PointAt(i), welling[i] / (2 * std::numbers::pi));

    const Grid<Point> flow = welling.Map([&](int a_index) {
        const Point spot = welling.PointAt(a_index);
        Point sum(0);
        for (const auto& [spring, strength] : springs) {
            const Point away = spot - spring;
            // The stiffness keeps the divisor above zero at the spring itself. At a distance of
            // 0.07 it halves the push, and far away it hardly matters.
            sum += away * (strength / (glm::dot(away, away) + kStiffness * kStiffness));
        }
        return sum;
    });
    // The sheet is looked up from the finished map, so a spot takes over what the flow carries to
    // it, which lay upstream. That is why the flow is subtracted.
    m_source = m_source.Map([&](int a_index) {
        const Point spot = m_source.PointAt(a_index);
        return m_source.Interpolated(spot - flow.Interpolated(spot));
    });
}

// The inverse of AreaForStars, rounded to a whole star: an area of 0.248 gives 4. The clamp turns
// tiny areas, even zero, into 2 stars and large ones into 12.
int StarsForArea(double a_area) {
    return static_cast<int>(
        std::clamp(std::round(std::pow(a_area / kStarRoom, 1 / kRoomGrowth)), kFewestStars, kMostStars));
}

}  // namespace MapImport
