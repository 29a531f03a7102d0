#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace Orlix {

/// Whose axes a turn is about: the object's own, or the world's.
enum class ESpace { LOCAL, WORLD };

void RotateBy(SceneObject& a_object, Vec3 a_degrees, ESpace a_space);

/// Spins its object.
class Rotate : public Component {
public:
    /// Degrees a second about each axis. With none, the component switches itself off on its first frame.
    Vec3 RotateSpeed{0};
    ESpace Space = ESpace::LOCAL;
    bool ignoreTimescale = false;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Turns its object once, on its first frame.
class RotateOnStart : public Component {
public:
    /// Turns by a random angle between 0 and each of `Angles` instead.
    bool bRandomBetween = false;
    /// The random angle may be either way.
    bool bUseNegativesInRandom = false;
    Vec3 Angles{0};
    ESpace Space = ESpace::LOCAL;

private:
    void OnFirstFrame() override;
};

}  // namespace Orlix
