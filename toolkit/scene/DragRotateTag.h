#pragma once

#include <optional>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Pointer.h"

class Camera;

namespace Orlix {

/// Spins a model while the player drags over this object, and lets it run on for a moment afterwards.
/// Distances are in world units.
class DragRotateTag : public Component, public IPressHandler {
public:
    /// Raised when quick drags, each within two seconds of the last, have added up to `FastRotationThreshold`.
    using OnFastRotation = Event<>;
    OnFastRotation EventOnFastRotation;
    /// Called at a release that did not drag.
    Callback<> OnPointerUpEvent;

    Ref<SceneObject> HeroVisual;
    Vec3 RotationAxis{0, 1, 0};
    /// Every press counts, and not only one on the model's own collider.
    bool bUseCanvasRaycater = false;
    /// The squared distance beyond which a press is a drag.
    float ROTATE_THRESHOLD = 1;
    float RotationSpeed = 10;
    float FastRotationThreshold = 3500;

    void SetHeroVisual(Ref<SceneObject> a_object);
    bool CheckDragTreshold(float a_distance) const { return ROTATE_THRESHOLD < a_distance; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& a_event) override;
    void OnPointerUp(const PointerEvent& a_event) override;

    bool HitsModel(Vec2 a_screenPoint) const;
    Vec2 ToWorld(Vec2 a_screenPoint) const;
    void FollowPointer();
    void CheckForDrag(Vec2 a_pointer);

    Ref<Camera> Cam;
    std::optional<Vec2> PrevMousePos;
    Vec2 DeltaPos{0}, ClickPos{0};
    bool bRaycastHit = false, bMoved = false, bPointerDown = false;
    float CummulativeDeltaPosX = 0;
    double LastRotationTime = 0;
};

}  // namespace Orlix
