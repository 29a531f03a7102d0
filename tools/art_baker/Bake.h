#pragma once

#include <filesystem>
#include <string_view>

namespace Art {

class Catalog;

/// Brings `a_folder` up to date: a PNG for every sprite, no other, and index.json. Only sprites whose recipe changed
/// are painted, on all cores; another `a_bakerVersion` than last time counts as a change to all of them.
/// Throws with the address of each sprite that failed, and then leaves no index.
void Bake(const Catalog& a_catalog, const std::filesystem::path& a_folder, std::string_view a_bakerVersion);

}  // namespace Art
