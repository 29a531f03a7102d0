#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Tween.h"

namespace Nerin {

/// The coin that pops out of a star at a delivery. It grows, rises, shrinks away and goes back to its pool.
class LittleStar : public Component {
public:
    Ref<SceneObject> m_tweenObject;
    Vec3 m_scaleTo{0.4f};
    /// How far it rises, in its parent's units.
    Vec3 m_rise{0};

    void OnCompleteTween();

private:
    void OnEnable() override;
    void OnDisable() override;

    Tween m_tween;
};

}  // namespace Nerin
