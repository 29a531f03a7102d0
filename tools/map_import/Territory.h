#pragma once

#include "tools/map_import/Atlas.h"
#include "tools/map_import/Grid.h"

namespace MapImport {

/// Who owns each spot of the plane: a sector's index, or one of the two constants.
using Territory = Grid<int>;
constexpr int kSea = -1;
/// Land that the sectors around it will divide.
constexpr int kShared = -2;

/// Where a place of the description lies on the plane of `PaintTerritory`.
Point Project(const Description& a_map, Point a_place);

/// The map's land in its true proportions, with none of it left shared.
Territory PaintTerritory(const Description& a_map, const Atlas& a_atlas);

/// Gives all shared land to the nearest sector.
void DivideSharedLand(Territory& a_territory);

}  // namespace MapImport
