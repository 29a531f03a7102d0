/*
 * Does the arithmetic of 8-bit colours whose channels are multiplied by their alpha, and resizes
 * and blurs pictures made of them. Both filters rest on one routine that averages along rows and
 * writes the results as columns, so they must run it an even number of times to keep the picture
 * upright. Because of the multiplied alpha, clear pixels add no colour to an average.
 */
#include "platform/draw/Pixels.h"

#include <algorithm>
#include <cmath>

namespace {

std::uint8_t ToByte(float a_value) {
    // Limits the value before the cast, which is undefined outside a byte's range. NaN fails the
    // first test and gives 0.
    return a_value > 0 ? static_cast<std::uint8_t>(a_value < 255 ? a_value + 0.5f : 255) : 0;
}

/// Filters the rows and turns them into columns, so that doing it twice filters both ways.
/// Pixel i of a result is the mean of a window of that width around (i + 0.5) * a_step; beyond the row all is clear.
Pixels AverageRowsIntoColumns(const Pixels& a_source, int a_count, float a_step, float a_window) {
    Pixels result({a_source.size.y, a_count});
    for (int i = 0; i < a_count; ++i) {
        // Reducing 6 pixels to 4 has a step and window of 1.5. Pixel 1 then covers 1.5 to 3, which
        // is half of source pixel 1 and all of pixel 2, with weights 1/3 and 2/3.
        const float from = (i + 0.5f) * a_step - a_window / 2, to = from + a_window;
        const int first = std::max(0, static_cast<int>(from));
        const int end = std::min(a_source.size.x, static_cast<int>(std::ceil(to)));
        std::vector<float> weights;
        // The weights are shares of the full window, so where it reaches past the row they sum to
        // less than 1 and the result fades.
        for (int x = first; x < end; ++x)
            weights.push_back((std::min(to, x + 1.f) - std::max(from, static_cast<float>(x))) / a_window);

        const float* weight = weights.data();
        const Rgba* source = a_source.values.data() + first;
        Rgba* target = &result.At(0, i);
        for (int row = 0; row < a_source.size.y; ++row, source += a_source.size.x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int k = 0; k < end - first; ++k) {
                r += source[k].r * weight[k];
                g += source[k].g * weight[k];
                b += source[k].b * weight[k];
                a += source[k].a * weight[k];
            }
            target[row] = {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
        }
    }
    return result;
}

Pixels ReduceRowsIntoColumns(const Pixels& a_source, int a_count) {
    const float step = static_cast<float>(a_source.size.x) / a_count;
    // With the window as wide as the step, the windows meet without gap or overlap.
    return AverageRowsIntoColumns(a_source, a_count, step, step);
}

}  // namespace

Rgba Rgba::From(Color a_color) {
    const float alpha = 255 * std::clamp(a_color.a, 0.f, 1.f);
    // A channel is capped at 1 before multiplying, so it never exceeds the alpha: full red at
    // alpha 0.5 gives 128 for both.
    const auto channel = [alpha](float a_value) { return ToByte((a_value < 1 ? a_value : 1) * alpha); };
    return {channel(a_color.r), channel(a_color.g), channel(a_color.b), ToByte(alpha)};
}

Rgba operator*(Rgba a_left, Rgba a_right) {
    // Adding 127 rounds to the nearest, and a factor of 255 leaves the other unchanged.
    const auto product = [](int a_x, int a_y) { return static_cast<std::uint8_t>((a_x * a_y + 127) / 255); };
    return {product(a_left.r, a_right.r), product(a_left.g, a_right.g), product(a_left.b, a_right.b),
            product(a_left.a, a_right.a)};
}

int Difference(Rgba a_left, Rgba a_right) {
    return std::max({std::abs(a_left.r - a_right.r), std::abs(a_left.g - a_right.g), std::abs(a_left.b - a_right.b),
                     std::abs(a_left.a - a_right.a)});
}

Pixels Reduced(const Pixels& a_source, Vec2Int a_size) {
    // From 100 by 60 to 50 by 30, the first call gives 60 by 50 and the second 50 by 30.
    return ReduceRowsIntoColumns(ReduceRowsIntoColumns(a_source, a_size.x), a_size.y);
}

Pixels Blurred(Pixels a_source, float a_radius) {
    constexpr int kPasses = 4;  // Two each way make a tent filter.
    for (int pass = 0; pass < kPasses; ++pass)
        a_source = AverageRowsIntoColumns(a_source, a_source.size.x, 1, 1 + a_radius);
    return a_source;
}
