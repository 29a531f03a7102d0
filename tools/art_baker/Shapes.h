#pragma once

#include <string>

#include "tools/art_baker/Json.h"

/// The SVG documents of the layers that are given by a few numbers. content/art/README.md lists their members.
namespace Art::Shapes {

std::string Rounded(const json::object& a_layer, double a_width, double a_height);
std::string Path(const json::object& a_layer);
/// Scattered stars. Those on an edge go on at the opposite one, so the picture tiles.
std::string Stars(const json::object& a_layer, double a_width, double a_height);

}  // namespace Art::Shapes
