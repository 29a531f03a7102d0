#pragma once

#include "tools/art_baker/Json.h"

namespace Art {

/// The description of a map's picture: its countries in their colours, under a constellation of some of its stars.
/// `a_map` is a file of content/maps.
json::object ContinentCard(const json::object& a_map);

}  // namespace Art
