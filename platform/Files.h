#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The file's bytes; nothing when it is missing, unreadable or not a plain file.
std::optional<std::string> ReadFile(const std::filesystem::path& a_file);

/// Replaces the file, making its folder if need be. On failure it answers false and the old file is left whole.
[[nodiscard]] bool WriteFile(const std::filesystem::path& a_file, std::string_view a_bytes);
