#pragma once

#include <vector>

#include "platform/Component.h"
#include "toolkit/progression/Attribute.h"

class Collider;

namespace Orlix {

/// Applies modifiers to every unit that enters its object's circle collider, which it adds if there is none.
class ApplyAttributeMFsOnTrigger2D : public Component {
public:
    std::vector<AttributeModifier> m_mfs;

    /// The radius becomes the object's scale.
    void Init(float a_radius, std::vector<AttributeModifier> a_mfs);
    void Init(float a_radius, const AttributeModifier& a_mf) { Init(a_radius, std::vector{a_mf}); }

private:
    void OnCreate() override;
    void OnEnter(Collider& a_other);
};

}  // namespace Orlix
