#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

/// A file of appended lines that cannot fill the disk: when it is full it becomes "<name>.1", replacing the last such
/// file, and a new one begins.
class LineFile {
public:
    explicit LineFile(std::filesystem::path a_path, std::uintmax_t a_bytesAtMost = std::uintmax_t{512} * 1024);

    /// Makes the folder if need be. False when the line could not be written.
    bool Append(std::string_view a_line) const;

private:
    std::filesystem::path m_path;
    std::uintmax_t m_bytesAtMost;
};
