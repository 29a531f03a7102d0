/*
 * Keeps a shape in world space for each collider and answers point tests and depth-sorted ray
 * tests from it. Colliders enlist with Triggers when they are created and leave when they are
 * destroyed, so the ray test and the overlap step go over the same list. The subclasses just build
 * the shape from their own measures; WorldShape decides when that is needed.
 */
#include "platform/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/SceneObject.h"
#include "platform/triggers/Shape.h"
#include "platform/triggers/Triggers.h"

using detail::Shape;
using detail::Triggers;

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnCreate() {
    Triggers::Get().Add(*this);
}

void Collider::OnDestroy() {
    Triggers::Get().Remove(*this);
}

void Collider::SetOffset(Vec2 a_offset) {
    m_offset = a_offset;
    ShapeChanged();
}

Rect Collider::Bounds() const {
    return WorldShape().Bounds();
}

bool Collider::Contains(Vec2 a_worldPoint) const {
    return WorldShape().Contains(a_worldPoint);
}

Vec2 Collider::ToWorld(Vec2 a_point) const {
    return Object().LocalToWorld({m_offset + a_point, 0});
}

// Builds the shape again only after a measure has changed or the object has moved, turned or been
// scaled. A rebuild replaces the old shape, so the returned reference must not be kept beyond it.
const Shape& Collider::WorldShape() const {
    const SceneObject& object = Object();
    if (m_bShapeStale || m_builtPosition != object.Position() || m_builtRotation != object.Rotation() ||
        m_builtScale != object.Scale()) {
        m_shape = std::make_unique<Shape>(BuildShape());
        m_bShapeStale = false;
        m_builtPosition = object.Position();
        m_builtRotation = object.Rotation();
        m_builtScale = object.Scale();
    }
    return *m_shape;
}

void BoxCollider::SetSize(Vec2 a_size) {
    m_size = a_size;
    ShapeChanged();
}

Shape BoxCollider::BuildShape() const {
    const Vec2 half = m_size / 2.f;
    // The corners go round from the lower left and the ring is left open. Shape closes it, and
    // turns it round if a negative scale has mirrored it.
    Shape::Ring corners{ToWorld(-half), ToWorld({-half.x, half.y}), ToWorld(half), ToWorld({half.x, -half.y})};
    return Shape({std::move(corners)});
}

void CircleCollider::SetRadius(float a_radius) {
    m_radius = a_radius;
    ShapeChanged();
}

Shape CircleCollider::BuildShape() const {
    const Vec3 scale = glm::abs(Object().Scale());
    // A disc stays a disc under uneven scaling and takes the larger factor: radius 1 at scale (2,
    // -3) becomes 3.
    return {ToWorld(Vec2(0)), m_radius * std::max(scale.x, scale.y)};
}

void OutlineCollider::SetOutline(std::vector<std::vector<Vec2>> a_rings) {
    m_rings = std::move(a_rings);
    ShapeChanged();
}

Shape OutlineCollider::BuildShape() const {
    // Works on a copy, because m_rings must stay in local coordinates for the next rebuild.
    std::vector<Shape::Ring> rings = m_rings;
    for (Shape::Ring& ring : rings) {
        for (Vec2& point : ring)
            point = ToWorld(point);
    }
    return Shape(std::move(rings));
}

std::vector<Collider*> Physics::RayTest(Vec3 a_origin, std::optional<std::string_view> a_layer, float a_maxDistance) {
    // The ray runs along positive z: from an origin at z -10, a collider at z 0 has depth 10.
    // Negative depths lie behind the origin and are left out.
    const auto depthOf = [&](const Collider* a_collider) { return a_collider->Object().Position().z - a_origin.z; };

    std::vector<Collider*> hits;
    for (Collider* collider : Triggers::Get().Colliders()) {
        if (!collider->IsActiveAndEnabled() || (a_layer && collider->Object().Layer() != *a_layer))
            continue;
        if (depthOf(collider) >= 0 && depthOf(collider) <= a_maxDistance && collider->Contains(a_origin))
            hits.push_back(collider);
    }

    // Nearest depth comes first, then the nearest centre of the bounds. The stable sort leaves
    // full ties in the order of the collider list.
    const auto rank = [&](const Collider* a_hit) {
        return std::pair(depthOf(a_hit), glm::distance(a_hit->Bounds().Center(), Vec2(a_origin)));
    };
    std::stable_sort(hits.begin(), hits.end(), [&](auto* a_x, auto* a_y) { return rank(a_x) < rank(a_y); });
    return hits;
}

void Physics::ReportOverlaps() {
    Triggers::Get().Step();
}

void Physics::IgnoreOverlaps(Collider& a_first, Collider& a_second) {
    Triggers::Get().Ignore(a_first, a_second);
}
