/*
 * Makes a uniquely named folder through mkdtemp for as long as one object lives, and builds paths
 * inside it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// A new empty folder, removed with all that it holds when this goes.
class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "tamberquill-test-XXXXXX";
        // mkdtemp replaces the X's in place, so name holds the real path afterwards.
        if (!mkdtemp(name.data()))
            throw std::runtime_error("Could not make a temporary folder");
        m_path = name;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& a_name) const { return m_path / a_name; }

private:
    std::filesystem::path m_path;
};
