#pragma once

#include <boost/json.hpp>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Art {

namespace json = boost::json;

/// The whole file. Throws, naming it, when it cannot be read.
std::string ReadFile(const std::filesystem::path& a_path);
/// The parsed file. Throws, naming it, when it cannot be read or parsed.
json::value ReadJson(const std::filesystem::path& a_path);
/// The folder's own JSON files, in order of name; none when there is no such folder.
std::vector<std::filesystem::path> JsonFilesIn(const std::filesystem::path& a_folder);

/// Readers of optional members. They throw when the member is there with another type.
double Number(const json::object& a_object, std::string_view a_name, double a_fallback);
std::string Text(const json::object& a_object, std::string_view a_name, std::string_view a_fallback = {});
bool IsOn(const json::object& a_object, std::string_view a_name);
/// As many numbers as the fallback has. A single number stands for all of them.
std::vector<double> Numbers(const json::object& a_object, std::string_view a_name, std::vector<double> a_fallback);

}  // namespace Art
