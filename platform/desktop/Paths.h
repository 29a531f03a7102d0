#pragma once

#include <filesystem>

/// Where things are on a Linux desktop. Nothing is created by asking.
namespace Paths {

/// Beside the program or, for an installed copy, in the share/tamberquill next to its bin.
std::filesystem::path Content();
/// What the player would miss: the preferences.
std::filesystem::path Data();
/// What they would not: the log and the local services' records.
std::filesystem::path State();

}  // namespace Paths
