/*
 * Hooks into a circle collider's enter event and applies a stored list of modifiers to the
 * AttributeSet of whatever enters.
 */
#include "toolkit/progression/ApplyAttributeMFsOnTrigger2D.h"

#include "platform/Collider.h"
#include "platform/SceneObject.h"
#include "toolkit/progression/AttributeSet.h"

namespace Orlix {

void ApplyAttributeMFsOnTrigger2D::Init(float a_radius, std::vector<AttributeModifier> a_mfs) {
    Object().SetLocalScale(a_radius);
    m_mfs = std::move(a_mfs);
}

void ApplyAttributeMFsOnTrigger2D::OnCreate() {
    CircleCollider* circle = Object().Get<CircleCollider>();
    (circle ? *circle : Object().Add<CircleCollider>()).e_onEnter.Add(this, &ApplyAttributeMFsOnTrigger2D::OnEnter);
}

void ApplyAttributeMFsOnTrigger2D::OnEnter(Collider& a_other) {
    const Ref<AttributeSet> unit = a_other.Object().Get<AttributeSet>();
    // Applying a modifier may run other code, so the loop walks a copy of the list and tests the
    // unit again before each step.
    for (const AttributeModifier& modifier : std::vector(m_mfs)) {
        if (unit)
            unit->ApplyAttributeModifier(modifier);
    }
}

}  // namespace Orlix
