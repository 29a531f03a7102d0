#pragma once

#include "platform/Component.h"

class Camera;

namespace Orlix {

/// Keeps its object facing the same way as the camera, however its parents turn.
class FaceToCamera : public Component {
public:
    /// The main camera, taken whenever the component is enabled.
    Ref<Camera> FaceToMe;

private:
    void OnEnable() override;
    void OnLateFrame() override;
};

}  // namespace Orlix
