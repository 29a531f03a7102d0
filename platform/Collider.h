#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace detail {
class Shape;
class Triggers;
}  // namespace detail

/// A flat trigger area that moves, turns and scales with its object, and counts while it is active and enabled.
/// Sizes and offsets are in the object's own units. One with no area touches nothing.
class Collider : public Component {
public:
    /// Raised with the other collider, once a frame after the late hooks: all exits, then all enters, oldest colliders
    /// first. Every enter is followed by one exit, also when either collider is switched off (even for a moment);
    /// when one is destroyed, the exit comes at once. Only overlaps that somebody listens for are looked for.
    Event<Collider&> e_onEnter, e_onExit;
    /// When set, it hears only of the objects that pass this, and no other is tested against it. One that stops passing
    /// while it overlaps exits.
    bool (*m_filter)(const SceneObject& a_other) = nullptr;

    Collider();
    ~Collider() override;

    Vec2 Offset() const { return m_offset; }
    void SetOffset(Vec2 a_offset);

    /// The upright box around it, in the world.
    Rect Bounds() const;
    bool Contains(Vec2 a_worldPoint) const;

protected:
    void ShapeChanged() { m_bShapeStale = true; }
    Vec2 ToWorld(Vec2 a_point) const;

private:
    friend class detail::Triggers;

    virtual detail::Shape BuildShape() const = 0;
    const detail::Shape& WorldShape() const;

    void OnCreate() final;
    void OnDisable() final { m_bSwitchedOff = true; }
    void OnDestroy() final;

    Vec2 m_offset{0};
    bool m_bSwitchedOff = false;

    // The shape in the world, and the placement that it was built for.
    mutable std::unique_ptr<detail::Shape> m_shape;
    mutable bool m_bShapeStale = true;
    mutable Vec3 m_builtPosition{0}, m_builtScale{0};
    mutable Quat m_builtRotation = kNoRotation;
};

/// A rectangle about the offset.
class BoxCollider final : public Collider {
public:
    Vec2 Size() const { return m_size; }
    void SetSize(Vec2 a_size);

private:
    detail::Shape BuildShape() const override;

    Vec2 m_size{1};
};

/// A disc about the offset. It grows with the larger of its object's x and y scales.
class CircleCollider final : public Collider {
public:
    void SetRadius(float a_radius);

private:
    detail::Shape BuildShape() const override;

    float m_radius = 0.5f;
};

/// Filled polygons, which may be concave and run either way round.
class OutlineCollider final : public Collider {
public:
    void SetOutline(std::vector<std::vector<Vec2>> a_rings);

private:
    detail::Shape BuildShape() const override;

    std::vector<std::vector<Vec2>> m_rings;
};

namespace Physics {

/// The colliders hit by a ray that looks into the screen from a_origin: nearest first, and at equal depth the one whose
/// centre is closest to the ray. With a layer, only those whose object is on it.
std::vector<Collider*> RayTest(Vec3 a_origin, std::optional<std::string_view> a_layer = std::nullopt,
                               float a_maxDistance = std::numeric_limits<float>::infinity());

/// Makes the enter and exit reports that are due now, without waiting for the frame's trigger step. For an input
/// handler that must act on where it has just put a collider; not for a handler of those reports.
void ReportOverlaps();

/// These two never report each other.
void IgnoreOverlaps(Collider& a_first, Collider& a_second);

}  // namespace Physics
