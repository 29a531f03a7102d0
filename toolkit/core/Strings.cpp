#include "toolkit/core/Strings.h"

#include <charconv>

namespace Orlix {

std::vector<std::string> Split(std::string_view a_text, char a_separator) {
    std::vector<std::string> pieces(1);
    for (const char character : a_text) {
        if (character == a_separator)
            pieces.emplace_back();
        else
            pieces.back() += character;
    }
    return pieces;
}

std::string_view Trim(std::string_view a_text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const size_t first = a_text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return a_text.substr(first, a_text.find_last_not_of(kBlanks) + 1 - first);
}

std::string ToLower(std::string a_text) {
    for (char& letter : a_text) {
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    }
    return a_text;
}

std::string ReplaceAll(std::string a_text, std::string_view a_what, std::string_view a_with) {
    if (a_what.empty())
        return a_text;
    for (size_t at = a_text.find(a_what); at != std::string::npos; at = a_text.find(a_what, at + a_with.size()))
        a_text.replace(at, a_what.size(), a_with);
    return a_text;
}

std::string FillPlaceholders(std::string_view a_pattern, std::initializer_list<std::string> a_arguments) {
    std::string text;
    while (!a_pattern.empty()) {
        size_t index = 0;
        const auto [end, error] = std::from_chars(a_pattern.begin() + 1, a_pattern.end(), index);
        const bool bPlaceholder =
            a_pattern.front() == '{' && error == std::errc() && end != a_pattern.end() && *end == '}';
        if (bPlaceholder && index < a_arguments.size()) {
            text += std::data(a_arguments)[index];
            a_pattern = {end + 1, a_pattern.end()};
        } else {
            text += a_pattern.front();
            a_pattern.remove_prefix(a_pattern.starts_with("{{") || a_pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

}  // namespace Orlix
