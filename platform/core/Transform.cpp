// The placement of scene objects. World values are worked out when they are asked for, and kept until they change.

#include "platform/SceneObject.h"

namespace {

// A zero scale cannot be undone, so that axis gives 0 and not infinity: (6, 5, 8) by (2, 0, 4) is
// (3, 0, 2).
Vec3 DivideOrZero(Vec3 a_value, Vec3 a_by) {
    const auto divide = [](float a_x, float a_y) { return a_y != 0 ? a_x / a_y : 0.f; };
    return {divide(a_value.x, a_by.x), divide(a_value.y, a_by.y), divide(a_value.z, a_by.z)};
}

/// The rotation as it looks under a parent whose negative scales mirror it.
Quat Mirrored(Quat a_rotation, Vec3 a_scale) {
    // Each axis part changes sign with the scales of the other two axes. Under a scale of (-1, 1,
    // 1), x stays while y and z flip, so a turn of 30 degrees about z becomes -30. A zero scale
    // counts as positive.
    const Vec3 sign{a_scale.x < 0 ? -1 : 1, a_scale.y < 0 ? -1 : 1, a_scale.z < 0 ? -1 : 1};
    return {a_rotation.w, a_rotation.x * sign.y * sign.z, a_rotation.y * sign.x * sign.z,
            a_rotation.z * sign.x * sign.y};
}

}  // namespace

void SceneObject::SetLocalPosition(Vec3 a_position) {
    m_local.position = a_position;
    MarkWorldStale();
}

void SceneObject::SetLocalRotation(Quat a_rotation) {
    m_local.rotation = a_rotation;
    MarkWorldStale();
}

void SceneObject::SetLocalScale(Vec3 a_scale) {
    m_local.scale = a_scale;
    MarkWorldStale();
}

void SceneObject::SetPosition(Vec3 a_position) {
    SetLocalPosition(m_parent ? m_parent->WorldToLocal(a_position) : a_position);
}

void SceneObject::SetRotation(Quat a_rotation) {
    // This reverses the step in UpdateWorld. The conjugate undoes the parent's unit rotation, and
    // mirroring twice with the same signs gives the first rotation back.
    if (m_parent)
        a_rotation = Mirrored(glm::conjugate(m_parent->Rotation()) * a_rotation, m_parent->Scale());
    SetLocalRotation(a_rotation);
}

void SceneObject::SetScale(Vec3 a_scale) {
    SetLocalScale(m_parent ? DivideOrZero(a_scale, m_parent->Scale()) : a_scale);
}

Vec3 SceneObject::LocalToWorld(Vec3 a_point) const {
    const Placement& world = InWorld();
    return world.position + world.rotation * (world.scale * a_point);
}

Vec3 SceneObject::WorldToLocal(Vec3 a_point) const {
    const Placement& world = InWorld();
    // Undoes LocalToWorld in reverse order: move, turn, then scale. With a position of (10, 0, 0),
    // no rotation and a scale of 2, (1, 0, 0) goes to (12, 0, 0) and comes back as (2, 0, 0) / 2.
    return DivideOrZero(glm::conjugate(world.rotation) * (a_point - world.position), world.scale);
}

void SceneObject::UpdateWorld() const {
    // Without a parent the local placement is already the world placement.
    m_world = m_local;
    if (m_parent) {
        const Placement& parent = m_parent->InWorld();
        m_world.position = m_parent->LocalToWorld(m_local.position);
        m_world.rotation = parent.rotation * Mirrored(m_local.rotation, parent.scale);
        m_world.scale *= parent.scale;
    }
    m_bWorldStale = false;
}

// The children of a stale object are stale already.
void SceneObject::MarkWorldStale() {
    // The walk ends at the first stale object, so several changes in a row go through the children
    // only once.
    if (std::exchange(m_bWorldStale, true))
        return;
    for (const auto& child : m_children)
        child->MarkWorldStale();
}
