/*
 * Visits each pair of list entries once at creation, three for three colliders, passing over null
 * entries and a collider paired with itself.
 */
#include "toolkit/scene/IgnoreCollisions2D.h"

#include "platform/Collider.h"

namespace Orlix {

void IgnoreCollisions2D::OnCreate() {
    for (auto first = IgnoreUs.begin(); first != IgnoreUs.end(); ++first) {
        for (auto second = first + 1; second != IgnoreUs.end(); ++second) {
            if (*first && *second && *first != *second)
                Physics::IgnoreOverlaps(**first, **second);
        }
    }
}

}  // namespace Orlix
