#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/TypeName.h"

namespace Orlix {

/// Reads the application's resources, and reads and writes plain files. Bytes travel in strings.
/// Paths are joined as given, so a folder ends in a slash. What is missing or damaged reads as nothing.
class SaveLoadData {
public:
    /// A folder for this version's own files.
    static std::string SaveConfigPath();

    static std::optional<std::string> LoadTextFileFromRes(std::string_view a_fileName);
    static std::optional<std::string> LoadBytesFromResourcesData(std::string_view a_fileName);

    /// A resource that is not JSON of T is logged.
    template <class T>
    static std::optional<T> LoadObjectFromJSONRes(std::string_view a_fileName) {
        const auto text = LoadTextFileFromRes(a_fileName);
        return text && !text->empty() ? Parse<T>(*text, a_fileName) : std::nullopt;
    }

    /// The writers make the folder when it is missing. They log a failure and answer false.
    static bool SaveBytesToFile(const std::string& a_name, const std::string& a_path, std::string_view a_data,
                                const std::string& a_postFix);
    static std::optional<std::string> LoadBytesFromFile(const std::string& a_name, const std::string& a_path,
                                                        const std::string& a_postFix);
    /// The file's lines with nothing between them.
    static std::optional<std::string> LoadTextFile(const std::string& a_filePath);

    template <class T>
    static bool SaveAsJSON(const T& a_saveData, const std::string& a_path, const std::string& a_fileName) {
        return SaveBytesToFile(a_fileName, a_path, ToJson(a_saveData), ".json");
    }

    /// The binary form names its type, so bytes made from one type never read as another.
    template <class T>
    static std::string ToByteArray(const T& a_object) {
        return Header(typeid(T)) + ToJson(a_object);
    }

    template <class T>
    static std::optional<T> FromByteArray(std::string_view a_bytes) {
        const std::string header = Header(typeid(T));
        return a_bytes.starts_with(header) ? Parse<T>(a_bytes.substr(header.size()), TypeName(typeid(T)))
                                           : std::nullopt;
    }

    template <class T>
    static std::optional<T> LoadObjectFromFile(const std::string& a_path) {
        return FromByteArray<T>(ReadFile(a_path).value_or(""));
    }

    template <class T>
    static std::optional<T> LoadObjectFromResourcesData(std::string_view a_fileName) {
        return FromByteArray<T>(LoadBytesFromResourcesData(a_fileName).value_or(""));
    }

    /// One result for each file of the folder whose name fits the pattern (* and ? are wild), in the order of names.
    template <class T>
    static std::vector<std::optional<T>> LoadObjects(const std::string& a_path, std::string_view a_pathPattern) {
        std::vector<std::optional<T>> objects;
        for (const std::string& file : FilesMatching(a_path, a_pathPattern))
            objects.push_back(LoadObjectFromFile<T>(file));
        return objects;
    }

    /// For authoring tools: the folder is relative to the working directory.
    template <class T>
    static bool SaveObjectToResourceFolder(const T& a_object, const std::string& a_fileName) {
        return SaveBytesToFile(a_fileName, "Assets/TQ/Resources/", ToByteArray(a_object), ".bytes");
    }

private:
    static std::string Header(const std::type_info& a_type);
    static std::vector<std::string> FilesMatching(const std::string& a_folder, std::string_view a_pattern);

    template <class T>
    static std::optional<T> Parse(std::string_view a_json, std::string_view a_source) {
        try {
            return FromJson<std::optional<T>>(a_json);
        } catch (const JsonError& error) {
            Log::Error("{} cannot be read: {}", a_source, error.what());
            return std::nullopt;
        }
    }
};

}  // namespace Orlix
