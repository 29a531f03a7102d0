#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace Orlix {

/// The whole text as a decimal number, which may have a sign. A point comes before the decimals on every device.
/// Nothing for any other text, and for a number that the type cannot hold.
template <class Number>
std::optional<Number> ParseNumber(std::string_view a_text) {
    if (a_text.starts_with('+') && !a_text.starts_with("+-"))
        a_text.remove_prefix(1);
    Number number = 0;
    const char* end = a_text.data() + a_text.size();
    const auto [stop, error] = std::from_chars(a_text.data(), end, number);
    return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

}  // namespace Orlix
