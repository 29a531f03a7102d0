#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Math.h"

/// A colour with premultiplied alpha. One whose alpha is 0 and whose other channels are not adds light.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Rgba From(Color a_color);
    bool operator==(const Rgba&) const = default;
};

/// Tints one with the other.
Rgba operator*(Rgba a_left, Rgba a_right);
/// Of the channel in which they differ most.
int Difference(Rgba a_left, Rgba a_right);

/// A picture in memory, top row first.
struct Pixels {
    Vec2Int size{0};
    std::vector<Rgba> values;

    Pixels() = default;
    explicit Pixels(Vec2Int a_size, Rgba a_fill = {})
        : size(a_size), values(static_cast<std::size_t>(a_size.x) * a_size.y, a_fill) {}

    Rgba& At(int a_column, int a_row) { return values[static_cast<std::size_t>(a_row) * size.x + a_column]; }
    Rgba At(int a_column, int a_row) const { return values[static_cast<std::size_t>(a_row) * size.x + a_column]; }
};

/// Each pixel of the result is the mean of the area that it covers.
Pixels Reduced(const Pixels& a_source, Vec2Int a_size);
/// Spreads every pixel smoothly over about that many of its neighbours each way.
Pixels Blurred(Pixels a_source, float a_radius);

/// Throws when the bytes are not a PNG file. Each port supplies this.
Pixels DecodePng(std::string_view a_bytes);
