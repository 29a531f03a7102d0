#pragma once

#include <string>
#include <string_view>

namespace Art {

/// An opaque colour with channels from 0 to 1.
struct Color {
    double r = 0;
    double g = 0;
    double b = 0;

    /// Takes the low 24 bits as 0xRRGGBB.
    static Color FromRgb(unsigned a_rgb);
    /// Reads "#rrggbb"; throws on anything else.
    static Color Parse(std::string_view a_text);

    std::string ToText() const;
    Color MixedWith(Color a_other, double a_share) const;
    Color Lighter() const;
    /// Shadows lean to the blue of the night rather than to black.
    Color Darker() const;
    /// The distance between the strongest and the weakest channel: 0 for white, grey and black.
    double Chroma() const;
    double DistanceTo(Color a_other) const;
};

}  // namespace Art
