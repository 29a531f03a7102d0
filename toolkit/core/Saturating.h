#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

// Integer arithmetic that stops at the limits of an int instead of overflowing.
namespace Orlix {

constexpr int Saturate(int64_t a_value) {
    return static_cast<int>(std::clamp<int64_t>(a_value, INT_MIN, INT_MAX));
}

constexpr int SaturatingAdd(int a_left, int a_right) {
    return Saturate(int64_t{a_left} + a_right);
}

constexpr int SaturatingSubtract(int a_left, int a_right) {
    return Saturate(int64_t{a_left} - a_right);
}

/// The nearest integer, halves to the even one. A NaN gives 0.
inline int RoundToInt(double a_value) {
    return std::isnan(a_value) ? 0 : static_cast<int>(std::nearbyint(std::clamp<double>(a_value, INT_MIN, INT_MAX)));
}

inline int FloorToInt(double a_value) {
    return RoundToInt(std::floor(a_value));
}

}  // namespace Orlix
