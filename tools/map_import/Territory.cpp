/*
 * Paints a grid that says which sector owns each cell. The land named by the description becomes a
 * list of claims, projected onto the plane and painted one after another, so their order decides
 * who keeps land claimed twice. The result is then cropped, and land still marked as shared goes
 * to the sectors around it. Borders that come from no atlas are bent by a wiggle to look natural.
 */
#include "tools/map_import/Territory.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace MapImport {
namespace {

// Sets the cell size in PaintTerritory, and Meandering multiplies by it again to get the map's
// size back.
constexpr int kSamplesAcross = 1400;
/// Degrees. A border that follows a parallel is a curve once projected.
constexpr double kLongestEdge = 0.5;
/// How far a border of our own making meanders, and how long its bends are, as shares of the map's size.
constexpr double kMeander = 0.011;
constexpr double kMeanderLength = 0.07;

/// Lambert's azimuthal equal-area projection.
Point Azimuthal(Point a_centre, Point a_place) {
    const double east = glm::radians(a_place.x - a_centre.x);
    const double latitude = glm::radians(a_place.y);
    const double middle = glm::radians(a_centre.y);
    // The cosine of the angle between the place and the centre. At the centre it is 1 and the
    // factor below is sqrt(2 / 2) = 1; at the point opposite it is -1, where the projection has no
    // value.
    const double cosine =
        std::sin(middle) * std::sin(latitude) + std::cos(middle) * std::cos(latitude) * std::cos(east);
    return std::sqrt(2 / (1 + cosine)) *
           Point(std::cos(latitude) * std::sin(east),
                 std::cos(middle) * std::sin(latitude) - std::sin(middle) * std::cos(latitude) * std::cos(east));
}

Piece Projected(const Description& a_map, Piece a_piece, const std::optional<Inset>& a_inset) {
    for (Ring& ring : a_piece) {
        // Edges are cut up while still in degrees, because only the corners are projected.
        ring = Subdivided(ring, kLongestEdge);
        // An inset is projected around its own `from`, which comes out as (0, 0), then scaled and
        // moved, so `from` lands exactly on `to`.
        for (Point& point : ring)
            point = a_inset ? Project(a_map, a_inset->to) + a_inset->scale * Azimuthal(a_inset->from, point)
                            : Project(a_map, point);
    }
    return a_piece;
}

struct Claim {
    int owner;
    Piece piece;
    /// A piece picked out by a place is taken from the land that it is otherwise a part of.
    bool isPickedOut;
};

std::vector<Claim> ClaimsOf(const Description& a_map, const Atlas& a_atlas) {
    std::vector<Claim> claims;
    const auto claim = [&](int a_owner, const std::vector<LandName>& a_land, const std::optional<Inset>& a_inset) {
        for (const LandName& name : a_land)
            for (const Piece& piece : a_atlas.Find(name))
                claims.push_back({a_owner, Projected(a_map, piece, a_inset), std::holds_alternative<Point>(name)});
    };
    for (int i = 0; i < std::ssize(a_map.sectors); ++i)
        claim(i, a_map.sectors[i].land, a_map.sectors[i].inset);
    claim(kShared, a_map.shared, std::nullopt);
    // False sorts before true, so picked-out pieces are painted last. Being stable, the sort
    // otherwise keeps the sectors in order with the shared land after them.
    std::ranges::stable_sort(claims, {}, &Claim::isPickedOut);
    return claims;
}

Point Meandering(const Territory& a_territory, Point a_point) {
    // The longer side of the grid. If it is 2, the wiggle is scaled by 0.022 and its pattern
    // stretched by 0.14.
    const double size = a_territory.step * kSamplesAcross;
    return a_point + size * kMeander * Wiggle(a_point / (size * kMeanderLength));
}

/// Sectors that claim the same land each keep what is nearest to their seed.
bool Wins(const Description& a_map, const Claim& a_claim, int a_holder, Point a_spot) {
    // Shared land overrides a sector's ordinary claim, and so does a picked-out piece; sea and
    // shared cells yield to any claim.
    if (a_claim.isPickedOut || a_claim.owner < 0 || a_holder < 0)
        return true;
    const auto& seed = a_map.sectors[a_claim.owner].seed;
    const auto& rival = a_map.sectors[a_holder].seed;
    // Unless both sectors have a seed, the later claim wins. At equal distances the holder stays.
    return !seed || !rival ||
           glm::distance(Project(a_map, *seed), a_spot) < glm::distance(Project(a_map, *rival), a_spot);
}

void Crop(Territory& a_territory, Piece a_crop) {
    for (Point& point : a_crop.front())
        point = Meandering(a_territory, point);
    // Starts as all sea, so whatever the crop does not cover is lost.
    Territory cropped = a_territory.Map([](int) { return kSea; });
    for (int i : SamplesInside(a_territory, a_crop))
        cropped[i] = a_territory[i];
    a_territory = std::move(cropped);
}

}  // namespace

Point Project(const Description& a_map, Point a_place) {
    return a_map.IsInvented() ? a_place : Azimuthal(a_map.centre, a_place);
}

Territory PaintTerritory(const Description& a_map, const Atlas& a_atlas) {
    const std::vector<Claim> claims = ClaimsOf(a_map, a_atlas);
    const Piece crop = Projected(a_map, {a_map.crop}, std::nullopt);

    Box bounds = BoundsOf(crop);
    if (a_map.crop.empty())
        for (const Claim& claim : claims)
            for (Point point : claim.piece.front())
                bounds.Include(point);
    // Leaves a rim for the crop's edge to wander into.
    bounds = bounds.Grown(2 * kMeander * bounds.LongerSide());

    Territory territory = Territory::Over(bounds, bounds.LongerSide() / kSamplesAcross, kSea);
    for (const Claim& claim : claims)
        for (int i : SamplesInside(territory, claim.piece))
            if (Wins(a_map, claim, territory[i], Meandering(territory, territory.PointAt(i))))
                territory[i] = claim.owner;

    if (!a_map.crop.empty())
        Crop(territory, crop);
    // Division follows cropping, so shared land goes only to sectors with land left inside the
    // crop.
    DivideSharedLand(territory);
    return territory;
}

void DivideSharedLand(Territory& a_territory) {
    // Only cells owned by sectors are sources, and the loop never changes those, so filling in
    // place cannot spread from cells just filled.
    const Grid<int> nearest = NearestSet(a_territory.Map([&](int a_index) { return a_territory[a_index] >= 0; }));
    for (int i = 0; i < a_territory.Count(); ++i)
        if (a_territory[i] == kShared)
            a_territory[i] = a_territory[nearest[i]];
}

}  // namespace MapImport
