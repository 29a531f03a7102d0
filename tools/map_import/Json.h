#pragma once

#include <boost/json/value.hpp>
#include <filesystem>

#include "tools/map_import/Geometry.h"

namespace MapImport {

/// Throws when the file is missing or is not JSON.
boost::json::value ReadJson(const std::filesystem::path& a_file);
/// From [x, y].
Point ToPoint(const boost::json::value& a_value);

}  // namespace MapImport
