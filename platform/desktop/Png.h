#pragma once

#include <filesystem>

#include "platform/draw/Pixels.h"

/// Throws when the file cannot be written.
void SavePng(Pixels a_opaque, const std::filesystem::path& a_file);
