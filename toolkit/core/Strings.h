#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Format.h"

namespace Orlix {

/// The pieces between the separators, empty ones included.
std::vector<std::string> Split(std::string_view a_text, char a_separator);
/// Without white space at either end.
std::string_view Trim(std::string_view a_text);
/// Changes only the letters A to Z.
std::string ToLower(std::string a_text);
std::string ReplaceAll(std::string a_text, std::string_view a_what, std::string_view a_with);

std::string FillPlaceholders(std::string_view a_pattern, std::initializer_list<std::string> a_arguments);

/// Puts the arguments in place of {0}, {1} and so on, in a text that a translator wrote; {{ and }} are single braces.
/// A placeholder that is malformed or has no argument is left as it stands.
template <class... Args>
std::string FormatText(std::string_view a_pattern, const Args&... a_args) {
    return FillPlaceholders(a_pattern, {fmt::format("{}", a_args)...});
}

}  // namespace Orlix
