#pragma once

#include <vector>

#include "platform/Component.h"

class Collider;

namespace Orlix {

/// Keeps the listed colliders from ever reporting one another.
class IgnoreCollisions2D : public Component {
public:
    std::vector<Ref<Collider>> IgnoreUs;

private:
    void OnCreate() override;
};

}  // namespace Orlix
