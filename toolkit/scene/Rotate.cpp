#include "toolkit/scene/Rotate.h"

#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace Orlix {

void RotateBy(SceneObject& a_object, Vec3 a_degrees, ESpace a_space) {
    // Without normalising, the rounding of a turn in every frame would build up into a change of size.
    const Quat turn = EulerRotation(a_degrees);
    if (a_space == ESpace::LOCAL)
        a_object.SetLocalRotation(glm::normalize(a_object.LocalRotation() * turn));
    else
        a_object.SetRotation(glm::normalize(turn * a_object.Rotation()));
}

void Rotate::OnFirstFrame() {
    if (RotateSpeed == Vec3(0))
        SetEnabled(false);
}

void Rotate::OnFrame() {
    RotateBy(Object(), RotateSpeed * (ignoreTimescale ? Time::UnscaledDelta() : Time::Delta()), Space);
}

void RotateOnStart::OnFirstFrame() {
    const auto draw = [this](float a_most) { return Random::Float(bUseNegativesInRandom ? -a_most : 0, a_most); };
    RotateBy(Object(), bRandomBetween ? Vec3{draw(Angles.x), draw(Angles.y), draw(Angles.z)} : Angles, Space);
}

}  // namespace Orlix
