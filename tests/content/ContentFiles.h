#pragma once

#include <boost/json/value.hpp>

#include <array>
#include <filesystem>

inline constexpr std::array kContinents{"EUROPE", "ASIA", "USA", "SOUTH_AMERICA", "CANADA", "AFRICA"};
inline constexpr std::array kEventMaps{"EVENT_MEDIEVAL", "EVENT_MARS", "EVENT_ZOMBIE"};

/// Where a file lies in the build's content folder, given its path within it ("maps/EUROPE.json").
std::filesystem::path ContentPath(const std::filesystem::path& a_relative);

/// Parses a file of the build's content folder. Throws, naming the file, when it is missing or is not JSON.
boost::json::value LoadContentJson(const std::filesystem::path& a_relative);
