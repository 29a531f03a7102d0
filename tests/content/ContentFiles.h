#pragma once

#include <boost/json/value.hpp>

#include <filesystem>

/// Where a file lies in the build's content folder, given its path within it ("maps/EUROPE.json").
std::filesystem::path ContentPath(const std::filesystem::path& a_relative);

/// Parses a file of the build's content folder. Throws, naming the file, when it is missing or is not JSON.
boost::json::value LoadContentJson(const std::filesystem::path& a_relative);
