/*
 * Builds a rotation that turns about z first, then x, then y.
 */
#include "platform/Math.h"

#include <glm/gtc/quaternion.hpp>

Quat EulerRotation(Vec3 a_degrees) {
    const Vec3 angles = a_degrees * kRadiansPerDegree;
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}
