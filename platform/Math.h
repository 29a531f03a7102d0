#pragma once

#include <cstdint>

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// x runs right, y up and z away from the viewer. Angles are degrees, counter-clockwise as the viewer sees them.
using Vec2 = glm::vec2;
using Vec2Int = glm::ivec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

inline constexpr float kRadiansPerDegree = 0.017453292f;
inline constexpr float kDegreesPerRadian = 57.29578f;
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// The rotation about z, then about x, then about y.
Quat EulerRotation(Vec3 a_degrees);

/// A colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t a_rgb, float a_alpha = 1) {
        return {(a_rgb >> 16 & 0xFF) / 255.f, (a_rgb >> 8 & 0xFF) / 255.f, (a_rgb & 0xFF) / 255.f, a_alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }

    constexpr Color WithAlpha(float a_alpha) const { return {r, g, b, a_alpha}; }
    constexpr Color operator*(Color a_tint) const { return {r * a_tint.r, g * a_tint.g, b * a_tint.b, a * a_tint.a}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color Mix(Color a_from, Color a_to, float a_share) {
    const auto mix = [a_share](float a_x, float a_y) { return a_x + (a_y - a_x) * a_share; };
    return {mix(a_from.r, a_to.r), mix(a_from.g, a_to.g), mix(a_from.b, a_to.b), mix(a_from.a, a_to.a)};
}

/// An upright rectangle.
struct Rect {
    Vec2 min{0}, max{0};

    static Rect Around(Vec2 a_center, Vec2 a_size) { return {a_center - a_size / 2.f, a_center + a_size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    bool Contains(Vec2 a_point) const { return Overlaps({a_point, a_point}); }
    bool Overlaps(const Rect& a_other) const {
        return min.x <= a_other.max.x && a_other.min.x <= max.x && min.y <= a_other.max.y && a_other.min.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};
