#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/Json.h"
#include "platform/Service.h"

/// A content file is missing or wrong. The message names the file and, where there is one, the member.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string_view a_file, std::string_view a_problem);
};

/// The files that ship with the program. Reach it with `Service<Content>()`.
/// A file is named by its path within the content folder ("maps/EUROPE.json"); no name leads out of that folder.
class Content : public PlatformService {
public:
    explicit Content(std::filesystem::path a_folder);

    const std::filesystem::path& Folder() const { return m_folder; }

    /// The file's bytes; nothing when there is no such file.
    std::optional<std::string> Read(std::string_view a_file) const;
    /// A text resource by its name without the extension: "Locale_EN", "balance", "maps/EUROPE".
    std::optional<std::string> TextResource(std::string_view a_name) const;

    /// A JSON file as a T. Throws ContentError.
    template <class T>
    T Load(std::string_view a_file, EJsonMode a_mode = EJsonMode::STRICT) const {
        const auto text = Read(a_file);
        if (!text)
            throw ContentError(a_file, "the file is missing");
        try {
            return FromJson<T>(*text, a_mode);
        } catch (const JsonError& error) {
            throw ContentError(a_file, error.what());
        }
    }

    /// A member of settings.json. Throws ContentError.
    template <class T = std::string>
    T Setting(std::string_view a_name) const {
        T value = T();
        try {
            JsonReader(Settings(), EJsonMode::STRICT).Member(a_name).Read(value);
        } catch (const JsonError& error) {
            throw ContentError(kSettingsFile, error.what());
        }
        return value;
    }

    /// These change what this object sees, and nothing on disk.
    void Override(std::string_view a_file, std::string a_bytes);
    void Remove(std::string_view a_file);

private:
    static constexpr std::string_view kSettingsFile = "settings.json";

    const Json& Settings() const;

    std::filesystem::path m_folder;
    std::map<std::string, std::optional<std::string>, std::less<>> m_overrides;
    mutable std::optional<Json> m_settings;
};

/// A text member of the running application's settings.json. Throws ContentError.
std::string Setting(std::string_view a_name);
