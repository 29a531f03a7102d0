#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Orlix {

/// Resolves the escape sequences of a regular expression: the control letters such as \n, \xHH, \uHHHH, \cX, octal
/// codes, and a backslash before anything but a letter, a digit or '_'. Nothing when the text holds any other.
std::optional<std::string> Unescape(std::string_view a_text);

}  // namespace Orlix
