#pragma once

#include <string>

#include "tools/map_import/Description.h"
#include "tools/map_import/Layout.h"

namespace MapImport {

/// The JSON of content/maps/<MODE>.json: centred on the origin, in the map's own units, one sector to a line.
std::string MapText(const Description& a_map, const Layout& a_layout);

/// The JSON of content/countries.json: the codes and names on every map.
std::string CountriesText(const std::vector<Description>& a_maps);

}  // namespace MapImport
