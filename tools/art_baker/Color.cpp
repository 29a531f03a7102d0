/*
 * Converts colours between packed pixels, "#rrggbb" text and channels from 0 to 1, and derives
 * shades and distances from them.
 */
#include "tools/art_baker/Color.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Art {

Color Color::FromRgb(unsigned a_rgb) {
    return {(a_rgb >> 16 & 255) / 255.0, (a_rgb >> 8 & 255) / 255.0, (a_rgb & 255) / 255.0};
}

Color Color::Parse(std::string_view a_text) {
    unsigned rgb = 0;
    const char* end = a_text.data() + a_text.size();
    // The length is tested first, so an empty text is never indexed. from_chars stops at the first
    // character that is no hex digit, so only reaching the end proves all six.
    if (a_text.size() != 7 || a_text[0] != '#' || std::from_chars(a_text.data() + 1, end, rgb, 16).ptr != end)
        throw std::runtime_error(fmt::format("\"{}\" is not a colour of the form #rrggbb", a_text));
    return FromRgb(rgb);
}

std::string Color::ToText() const {
    // Rounding rather than truncating gives back the exact byte that FromRgb divided by 255.
    return fmt::format("#{:02x}{:02x}{:02x}", std::lround(r * 255), std::lround(g * 255), std::lround(b * 255));
}

Color Color::MixedWith(Color a_other, double a_share) const {
    return {std::lerp(r, a_other.r, a_share), std::lerp(g, a_other.g, a_share), std::lerp(b, a_other.b, a_share)};
}

Color Color::Lighter() const {
    return MixedWith({1, 1, 1}, 0.32);
}

Color Color::Darker() const {
    // Pure red, "#ff0000", becomes "#b90513".
    return MixedWith({0.08, 0.06, 0.25}, 0.3);
}

double Color::Chroma() const {
    return std::max({r, g, b}) - std::min({r, g, b});
}

double Color::DistanceTo(Color a_other) const {
    // Ranges from 0 to about 1.73, the distance from black to white.
    return std::hypot(r - a_other.r, g - a_other.g, b - a_other.b);
}

}  // namespace Art
