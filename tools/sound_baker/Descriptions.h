#pragma once

#include "tools/sound_baker/Score.h"

#include <filesystem>
#include <map>
#include <string>

/// Reads a folder of sound descriptions (see content/sounds/README.md) into a score for each clip name.
/// Throws, naming the file and the entry, when one is wrong.
std::map<std::string, Score> ReadScores(const std::filesystem::path& a_folder);
