#pragma once

#include "tools/map_import/Cartogram.h"

namespace MapImport {

/// Each sector's outline in world units: softly rounded, free of specks, slivers and holes, and the map's gap away
/// from its neighbours.
std::vector<Outline> TraceOutlines(const Description& a_map, const Cartogram& a_cartogram);

}  // namespace MapImport
