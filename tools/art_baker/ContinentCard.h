#pragma once

#include "tools/art_baker/Json.h"

namespace Art {

/// The description of a map's picture: its countries in their colours, under a constellation of some of its stars.
/// `a_map` is a file of content/maps; the countries with the codes `a_hosts` show their characters.
json::object ContinentCard(const json::object& a_map, const std::vector<std::string>& a_hosts);

}  // namespace Art
