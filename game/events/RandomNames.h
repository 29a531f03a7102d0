#pragma once

#include <string>
#include <vector>

/// The names of the leaderboards' generated opponents.
namespace Nerin::RandomNames {

/// Read from content/opponents.json on first use. Throws ContentError.
const std::vector<std::string>& Names();
std::string GetName();

}  // namespace Nerin::RandomNames
