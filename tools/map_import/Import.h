#pragma once

#include <filesystem>

#include "tools/map_import/Description.h"
#include "tools/map_import/Layout.h"

namespace MapImport {

/// Makes the playable map of a description. The same description and atlas always give the same map.
Layout Import(const Description& a_map, const std::filesystem::path& a_atlasFolder);

}  // namespace MapImport
