/*
 * Reads content files from one folder, with overrides in memory that come before the files on
 * disk. An override holds either bytes or nothing, and nothing means that the file counts as
 * missing. The parsed settings are kept until an override changes.
 */
#include "platform/Content.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/Files.h"

namespace {

bool StaysInside(const std::filesystem::path& a_file) {
    // Compares whole parts of the path, so "../a.json" is refused while "a..b.json" passes.
    return a_file.is_relative() && std::find(a_file.begin(), a_file.end(), "..") == a_file.end();
}

}  // namespace

ContentError::ContentError(std::string_view a_file, std::string_view a_problem)
    : std::runtime_error(fmt::format("content/{}: {}", a_file, a_problem)) {}

Content::Content(std::filesystem::path a_folder) : m_folder(std::move(a_folder)) {}

std::optional<std::string> Content::Read(std::string_view a_file) const {
    if (const auto found = m_overrides.find(a_file); found != m_overrides.end())
        return found->second;
    return StaysInside(a_file) ? ReadFile(m_folder / a_file) : std::nullopt;
}

std::optional<std::string> Content::TextResource(std::string_view a_name) const {
    // The first match wins: for "en" the order is en.json, en.txt, en.bytes, then the same three
    // under locales/.
    for (const std::string_view folder : {"", "locales/"}) {
        for (const std::string_view extension : {".json", ".txt", ".bytes"}) {
            if (auto text = Read(fmt::format("{}{}{}", folder, a_name, extension)))
                return text;
        }
    }
    return std::nullopt;
}

void Content::Override(std::string_view a_file, std::string a_bytes) {
    m_overrides[std::string(a_file)] = std::move(a_bytes);
    m_settings.reset();
}

void Content::Remove(std::string_view a_file) {
    // An empty entry is stored, not erased, because it has to hide a file on disk.
    m_overrides[std::string(a_file)] = std::nullopt;
    m_settings.reset();
}

const Json& Content::Settings() const {
    // Parsed at the first call. The reference returned holds only until the next Override or
    // Remove.
    if (!m_settings)
        m_settings = Load<Json>(kSettingsFile);
    return *m_settings;
}

std::string Setting(std::string_view a_name) {
    return Service<Content>().Setting(a_name);
}
