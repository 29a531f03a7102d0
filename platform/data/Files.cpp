/*
 * Reads and writes whole files and reports failure by the return value. An empty file reads as an
 * empty string, a missing one as nullopt.
 */
#include "platform/Files.h"

#include <fstream>

std::optional<std::string> ReadFile(const std::filesystem::path& a_file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(a_file, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(a_file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

bool WriteFile(const std::filesystem::path& a_file, std::string_view a_bytes) {
    std::error_code error;
    std::filesystem::create_directories(a_file.parent_path(), error);

    // The bytes go to a draft beside the target, which replaces it only when complete, so a failed
    // write leaves the old file as it was.
    const std::filesystem::path draft = a_file.string() + ".new";
    std::ofstream stream(draft, std::ios::binary);
    stream.write(a_bytes.data(), std::ssize(a_bytes));
    // Closing writes out what is still buffered, so the stream is checked only afterwards.
    stream.close();
    if (stream) {
        std::filesystem::rename(draft, a_file, error);
        if (!error)
            return true;
    }
    std::filesystem::remove(draft, error);
    return false;
}
