/*
 * Loads files and picks members out of JSON objects for the rest of the baker. Failures to open or
 * parse a file become exceptions that carry its path, while an absent member gives the caller's
 * fallback instead of an error.
 */
#include "tools/art_baker/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Art {

std::string ReadFile(const std::filesystem::path& a_path) {
    // Binary mode keeps the bytes as they are, without translating line ends.
    std::ifstream file(a_path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + a_path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

json::value ReadJson(const std::filesystem::path& a_path) {
    json::error_code error;
    // The overload with an error code does not throw on bad syntax, which leaves room to put the
    // path into the message.
    json::value value = json::parse(ReadFile(a_path), error);
    if (error)
        throw std::runtime_error(fmt::format("{}: {}", a_path.string(), error.message()));
    return value;
}

std::vector<std::filesystem::path> JsonFilesIn(const std::filesystem::path& a_folder) {
    std::vector<std::filesystem::path> files;
    std::error_code missing;
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(a_folder, missing)) {
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    // The file system lists entries in no particular order, so sorting makes runs repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

double Number(const json::object& a_object, std::string_view a_name, double a_fallback) {
    const json::value* member = a_object.if_contains(a_name);
    return member ? member->to_number<double>() : a_fallback;
}

std::string Text(const json::object& a_object, std::string_view a_name, std::string_view a_fallback) {
    const json::value* member = a_object.if_contains(a_name);
    return member ? std::string(member->as_string()) : std::string(a_fallback);
}

bool IsOn(const json::object& a_object, std::string_view a_name) {
    const json::value* member = a_object.if_contains(a_name);
    return member && member->as_bool();
}

std::vector<double> Numbers(const json::object& a_object, std::string_view a_name, std::vector<double> a_fallback) {
    const json::value* member = a_object.if_contains(a_name);
    if (!member)
        return a_fallback;
    // With a fallback of {0, 0}, the number 5 gives {5, 5}.
    if (member->is_number())
        return std::vector<double>(a_fallback.size(), member->to_number<double>());
    auto numbers = json::value_to<std::vector<double>>(*member);
    // Callers index the result without checking its size, so a list of any other length than the
    // fallback's must be refused here.
    if (numbers.size() != a_fallback.size())
        throw std::runtime_error(fmt::format("\"{}\" takes one number or {}", a_name, a_fallback.size()));
    return numbers;
}

}  // namespace Art
