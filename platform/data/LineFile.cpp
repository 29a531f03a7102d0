/*
 * Appends lines to a file of limited size: when the next line would not fit, the file is renamed
 * to end in ".1", replacing the one before, and a new one begins.
 */
#include "platform/LineFile.h"

#include <fstream>

LineFile::LineFile(std::filesystem::path a_path, std::uintmax_t a_bytesAtMost)
    : m_path(std::move(a_path)), m_bytesAtMost(a_bytesAtMost) {}

bool LineFile::Append(std::string_view a_line) const {
    // Leaves a byte for the line break.
    const std::string_view line = a_line.substr(0, m_bytesAtMost - 1);

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(m_path, error);
    // Usually the file does not exist yet. The call overwrites error, so a first line is no
    // failure.
    if (error)
        std::filesystem::create_directories(m_path.parent_path(), error);
    else if (size + line.size() + 1 > m_bytesAtMost)
        std::filesystem::rename(m_path, std::filesystem::path(m_path).concat(".1"), error);
    if (error)
        return false;

    std::ofstream file(m_path, std::ios::app | std::ios::binary);
    return static_cast<bool>(file << line << '\n' << std::flush);
}
