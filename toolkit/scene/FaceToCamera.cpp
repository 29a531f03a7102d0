/*
 * Copies the main camera's rotation onto the object in every late frame, and does nothing without
 * a camera.
 */
#include "toolkit/scene/FaceToCamera.h"

#include "platform/Camera.h"
#include "platform/SceneObject.h"

namespace Orlix {

void FaceToCamera::OnEnable() {
    FaceToMe = Camera::Main();
}

void FaceToCamera::OnLateFrame() {
    if (FaceToMe)
        Object().SetRotation(FaceToMe->Object().Rotation());
}

}  // namespace Orlix
