#pragma once

#include "tools/map_import/Description.h"
#include "tools/map_import/Layout.h"

namespace MapImport {

/// Gives every sector its position and its stars: evenly spread, off the rim and the decor, and joined to each other
/// and to adjacent sectors by short, clear links. The first star is a central one and the second its nearest.
/// Throws when a sector has no room for that.
void PlaceStars(const Description& a_map, Layout& a_layout);

}  // namespace MapImport
