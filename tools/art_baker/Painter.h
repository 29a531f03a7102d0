#pragma once

#include "tools/art_baker/Bitmap.h"
#include "tools/art_baker/Json.h"

namespace Art {

/// Paints a recipe made by `Catalog::Recipe`. Reads no file, and may run on several threads at once.
/// Throws when an SVG does not parse or the fonts lack a character.
Bitmap Paint(const json::object& a_recipe);

}  // namespace Art
