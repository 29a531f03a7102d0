#include "toolkit/core/SaveLoadData.h"

#include <algorithm>

#include "platform/Content.h"
#include "platform/Device.h"
#include "platform/Version.h"

namespace Orlix {

namespace {

bool FitsPattern(std::string_view a_name, std::string_view a_pattern) {
    if (a_pattern.empty())
        return a_name.empty();
    if (a_pattern.front() == '*')
        return FitsPattern(a_name, a_pattern.substr(1)) ||
               (!a_name.empty() && FitsPattern(a_name.substr(1), a_pattern));
    return !a_name.empty() && (a_pattern.front() == '?' || a_pattern.front() == a_name.front()) &&
           FitsPattern(a_name.substr(1), a_pattern.substr(1));
}

}  // namespace

std::string SaveLoadData::SaveConfigPath() {
    return fmt::format("{}/v{}/", Service<Device>().DataFolder(), ApplicationVersion());
}

std::optional<std::string> SaveLoadData::LoadTextFileFromRes(std::string_view a_fileName) {
    return Service<Content>().TextResource(a_fileName);
}

std::optional<std::string> SaveLoadData::LoadBytesFromResourcesData(std::string_view a_fileName) {
    return LoadTextFileFromRes(a_fileName);
}

bool SaveLoadData::SaveBytesToFile(const std::string& a_name, const std::string& a_path, std::string_view a_data,
                                   const std::string& a_postFix) {
    const std::string file = a_path + a_name + a_postFix;
    const bool bWritten = WriteFile(file, a_data);
    if (!bWritten)
        Log::Error("{} cannot be written", file);
    return bWritten;
}

std::optional<std::string> SaveLoadData::LoadBytesFromFile(const std::string& a_name, const std::string& a_path,
                                                           const std::string& a_postFix) {
    return ReadFile(a_path + a_name + a_postFix);
}

std::optional<std::string> SaveLoadData::LoadTextFile(const std::string& a_filePath) {
    auto text = ReadFile(a_filePath);
    if (text)
        std::erase_if(*text, [](char a_character) { return a_character == '\n' || a_character == '\r'; });
    return text;
}

std::string SaveLoadData::Header(const std::type_info& a_type) {
    return "ORLX\x01" + TypeName(a_type) + '\0';
}

std::vector<std::string> SaveLoadData::FilesMatching(const std::string& a_folder, std::string_view a_pattern) {
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(a_folder, error)) {
        if (entry.is_regular_file(error) && FitsPattern(entry.path().filename().string(), a_pattern))
            files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace Orlix
