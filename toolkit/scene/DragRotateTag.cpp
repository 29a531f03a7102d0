/*
 * Turns the model by the pointer's sideways movement while a press lasts, then lets the turn die
 * away. A press that hits the model opens the way for OnFrame, which reads the touch itself and
 * turns the model by DeltaPos.x degrees about RotationAxis. A press counts as a drag only once it
 * has strayed far enough from ClickPos, and a release before that is reported as a click.
 */
#include "toolkit/scene/DragRotateTag.h"

#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "toolkit/scene/Rotate.h"

namespace Orlix {

namespace {
constexpr float kSpinKeptPerFrame = 0.9f;
constexpr float kLeastSpin = 1e-6f;
constexpr double kSecondsBetweenFastDrags = 2;
}  // namespace

void DragRotateTag::OnCreate() {
    Cam = Camera::Main();
}

void DragRotateTag::SetHeroVisual(Ref<SceneObject> a_object) {
    HeroVisual = std::move(a_object);
    if (!Cam)
        Cam = Camera::Main();
}

Vec2 DragRotateTag::ToWorld(Vec2 a_screenPoint) const {
    return (Cam ? Cam->GetView() : View::Current()).ScreenToWorld(a_screenPoint);
}

bool DragRotateTag::HitsModel(Vec2 a_screenPoint) const {
    const View view = View::Current();
    const std::vector<Collider*> hits = Physics::RayTest(Vec3(view.ScreenToWorld(a_screenPoint), view.position.z));
    // Only the first hit counts, so another object's collider ahead of the model's blocks the
    // press.
    return !hits.empty() && HeroVisual == &hits.front()->Object();
}

void DragRotateTag::OnPointerDown(const PointerEvent& a_event) {
    bRaycastHit = bUseCanvasRaycater || HitsModel(a_event.position);
    bPointerDown |= bRaycastHit;
    DeltaPos = Vec2(0);
    // Without this, the first step of a new press would be measured from where the last one ended.
    PrevMousePos.reset();
    ClickPos = ToWorld(a_event.position);
}

void DragRotateTag::OnPointerUp(const PointerEvent& /*a_event*/) {
    if (std::exchange(bPointerDown, false) && !bMoved)
        OnPointerUpEvent();
}

void DragRotateTag::OnFrame() {
    if (bPointerDown && Pointer::TouchCount() > 0) {
        FollowPointer();
    } else {
        bMoved = false;
        // A last step of 1 degree runs on as 0.9, 0.81 and so on until it falls to kLeastSpin,
        // about 9 degrees in all.
        DeltaPos.x *= kSpinKeptPerFrame;
    }

    if (bRaycastHit && HeroVisual && std::abs(DeltaPos.x) > kLeastSpin)
        RotateBy(*HeroVisual, RotationAxis * DeltaPos.x, ESpace::LOCAL);
    else
        DeltaPos = Vec2(0);
}

void DragRotateTag::FollowPointer() {
    const Vec2 pointer = ToWorld(Pointer::TouchPosition(0));
    const std::optional<Vec2> previous = std::exchange(PrevMousePos, pointer);
    if (!previous)
        return;
    // With a RotationSpeed of 10, moving 0.3 units to the left gives 0.3 * 10 / 3 = 1 degree in
    // this frame.
    DeltaPos = (*previous - pointer) * RotationSpeed / 3.f;
    if (!bMoved)
        CheckForDrag(pointer);
}

void DragRotateTag::CheckForDrag(Vec2 a_pointer) {
    const float squaredDistance = glm::dot(a_pointer - ClickPos, a_pointer - ClickPos);
    if (Time::SinceSceneLoad() - LastRotationTime > kSecondsBetweenFastDrags) {
        CummulativeDeltaPosX = 0;
    } else {
        CummulativeDeltaPosX += squaredDistance;
        if (CummulativeDeltaPosX >= FastRotationThreshold) {
            CummulativeDeltaPosX = 0;
            EventOnFastRotation.Raise();
        }
    }

    // With a threshold of 1, an offset of (0.6, 0.9) gives 0.36 + 0.81 = 1.17 and is a drag. Short
    // of that, DeltaPos is cleared so that a slightly unsteady click does not turn the model.
    bMoved = CheckDragTreshold(squaredDistance);
    if (bMoved)
        LastRotationTime = Time::SinceSceneLoad();
    else
        DeltaPos = Vec2(0);
}

}  // namespace Orlix
