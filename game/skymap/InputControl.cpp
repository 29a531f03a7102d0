/*
 * Routes pointer events from the map's DragHandler to panning, pinching, link planning and star
 * taps. A press records the star under the finger in m_connection, or else the rig's position;
 * later moves then feed the Pathfinder or pan the rig, and a release over another star buys the
 * planned links. A second finger turns the gesture into a pinch and drops whatever the first
 * began. SetMap has to come before BeginPlay, which finds the Pathfinder and subscribes; without a
 * map nothing is subscribed.
 */
#include "game/skymap/InputControl.h"

#include <utility>

#include "game/flow/Constants.h"
#include "game/screens/VibroController.h"
#include "game/skymap/CameraController.h"
#include "game/skymap/DragHandler.h"
#include "game/skymap/Pathfinder.h"
#include "game/skymap/SkyMap.h"
#include "game/skymap/Star.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Scenes.h"
#include "platform/Tween.h"

namespace Nerin {
namespace {

constexpr const char* StarMask = Constants::AssetAddresses::StarPrefab;
constexpr float kStarRayLength = 100;
constexpr float kGlideSeconds = 0.5f;

/// Below this squared length in pixels, the press position counts as none.
constexpr float kNoPanSquared = 1e-10f;

constexpr float kShowcaseLeadInSeconds = 0.5f;
/// Each of the way there, the bounce and the way back.
constexpr float kShowcaseStepSeconds = 1;
constexpr float kShowcasePunch = 0.2f;

/// The upper limit is tested first, so that it holds should the two ever cross.
float Limit(float a_value, float a_upper, float a_lower) {
    if (a_value > a_upper)
        return a_upper;
    return a_value < a_lower ? a_lower : a_value;
}

}  // namespace

void InputControl::OnCreate() {
    m_cam = Camera::Main();
    m_cameraController = m_cam->Object().Require<CameraController>();
}

void InputControl::SetMap(SkyMap& a_skyMap) {
    m_skyMap = a_skyMap;
    m_moveMe = m_cam->Object().Parent();
}

void InputControl::BeginPlay() {
    m_pathfinder = Scenes::Find<Pathfinder>(EInactive::INCLUDE);
    m_pathfinder->Release();
    // Subscribes last, because a drag from a star uses m_pathfinder without checking it.
    ToggleSubsToDragSkyMapPointerEvents(true);
}

void InputControl::ToggleSubsToDragSkyMapPointerEvents(bool a_bOn) {
    DragHandler* pointer = m_skyMap ? m_skyMap->Object().Get<DragHandler>() : nullptr;
    if (!pointer)
        return;

    const auto toggle = [&](auto& a_event, auto a_handler) {
        a_bOn ? a_event.Add(this, a_handler) : a_event.Remove(this, a_handler);
    };
    toggle(pointer->e_onPointerDownEvent, &InputControl::EOnPointerDownEventHandler);
    toggle(pointer->e_onDragEvent, &InputControl::EOnDragEventHandler);
    toggle(pointer->e_onEndDragEvent, &InputControl::EOnEndDragEventHandler);
    toggle(pointer->e_onClickEvent, &InputControl::OnClickHandler);
}

bool InputControl::IsZoom() {
    return Pointer::TouchCount() > 1;
}

void InputControl::EOnPointerDownEventHandler(const PointerEvent& a_event) {
    // With the old distance gone, the first step of a pinch only records how far apart the fingers
    // are.
    m_deltaMagnitude = 0;
    if (IsZoom())
        HandleZoom();
    else
        OnMouseGoesDown(a_event.position);
}

void InputControl::EOnDragEventHandler(const PointerEvent& a_event) {
    if (IsZoom()) {
        HandleZoom();
    } else {
        // If one finger of a pinch lifts, the other cannot pan, as the pinch has already zeroed
        // m_downMousePos. Clearing the distance lets a new pinch start without a jump in zoom.
        m_deltaMagnitude = 0;
        OnMouseStillDown(a_event.position);
    }
}

void InputControl::OnMouseGoesDown(Vec2 a_position) {
    DropGesture();  // The last press may have ended in neither a tap on its star nor a drag.
    if (!bEnableMove)
        return;

    m_downMousePos = a_position;
    m_connection.startStar = StarAt(a_position);
    if (m_connection.startStar)
        VibroController::Vibrate();
    else
        m_objectPos = m_moveMe->Position();
    onMouseGoesDownEvent.Raise(m_connection);
}

void InputControl::OnMouseStillDown(Vec2 a_position) {
    if (!bEnableMove)
        return;

    m_connection.connectedStar = StarAt(a_position);
    if (!m_connection.startStar) {
        MoveField(a_position);
        return;
    }

    m_pathfinder->TrackPath(*m_connection.startStar, m_cam->ScreenToWorld(a_position));
    if (m_connection.connectedStar)
        m_pathfinder->OnFingerOverStar(*m_connection.connectedStar);
    else
        m_pathfinder->OnFingerNotOverStar();
}

void InputControl::OnMouseGoesUp() {
    // The purchase comes first, since DropGesture clears the connection and releases the
    // Pathfinder.
    if (m_connection.startStar && m_connection.connectedStar && m_connection.startStar != m_connection.connectedStar)
        m_pathfinder->PurchaseAllConnections();
    DropGesture();
    m_deltaMagnitude = 0;
}

void InputControl::OnClickHandler(Vec2 a_position) {
    Star* star = StarAt(a_position);
    // A tap counts only on the star that was pressed. While moving is disabled a press records no
    // star, so taps on stars are ignored too.
    if (!star || m_connection.startStar != star)
        return;

    onStarClickedEvent.Raise(*star);
    ClearStarIndications();
}

void InputControl::MoveField(Vec2 a_position) {
    // (0, 0) marks a finger that may not pan: released, pinching, or, as it happens, pressed on the very corner.
    if (glm::dot(m_downMousePos, m_downMousePos) < kNoPanSquared || !bEnableMove)
        return;

    // Measures from the press, not from the last move, so no error builds up. Both points go
    // through the camera as it stands now, so the rig's own motion cancels out. With the rig at x
    // 2, a finger going from world x 0 to 1 asks for 2 + (0 - 1) = 1, and the map follows the
    // finger.
    const Vec2 wanted = m_objectPos + Vec2(m_cam->ScreenToWorld(m_downMousePos) - m_cam->ScreenToWorld(a_position));
    m_moveMe->SetPosition({Limit(wanted.x, m_skyMap->RightBorder(), m_skyMap->LeftBorder()),
                           Limit(wanted.y, m_skyMap->TopBorder(), m_skyMap->BottomBorder()), 0});
}

void InputControl::HandleZoom() {
    DropGesture();  // Whatever the first finger began, it was the start of this pinch.

    const float distance = glm::distance(Pointer::TouchPosition(0), Pointer::TouchPosition(1));
    // Distances of 200 and then 230 pixels pass 30 to Zoom; the first step has nothing to compare
    // with.
    if (m_deltaMagnitude != 0)
        m_cameraController->Zoom(distance - m_deltaMagnitude);
    m_deltaMagnitude = distance;
}

Collider* InputControl::GetCollider(Vec2 a_position) const {
    const auto hits = Physics::RayTest(m_cam->ScreenToWorld(a_position), StarMask, kStarRayLength);
    return hits.empty() ? nullptr : hits.front();
}

// Null both when nothing is hit and when the first collider carries no Star.
Star* InputControl::StarAt(Vec2 a_position) const {
    const Collider* hit = GetCollider(a_position);
    return hit ? hit->Object().Get<Star>() : nullptr;
}

void InputControl::ClearStarIndications() {
    // The dotted line is switched off before the record that leads to its star is emptied.
    if (m_connection.startStar)
        m_connection.startStar->ActivateDottedLine(false);
    m_connection = {};
    m_downMousePos = Vec2(0);
}

void InputControl::DropGesture() {
    ClearStarIndications();
    if (m_pathfinder)  // There is none while the first country is being chosen.
        m_pathfinder->Release();
}

void InputControl::MoveSwiftlyTo(Vec3 a_position, bool a_bSnap) {
    // A glide still running would pull the rig away from a snapped position.
    KillTweens(m_moveMe);
    if (a_bSnap)
        m_moveMe->SetPosition(a_position);
    else
        TweenMove(m_moveMe, a_position, kGlideSeconds).SetEase(EEase::OUT_CIRC);
}

Task InputControl::MoveToShowNewFeature(Ref<SceneObject> a_target) {
    // A second tour would fight this one for the camera, and take a point on its way for home.
    if (std::exchange(m_bShowingFeature, true))
        co_return;
    bEnableMove = false;
    co_await Seconds(kShowcaseLeadInSeconds);

    // Home is read after the lead-in; moving is already disabled by then, so a pan cannot shift it
    // during the tour.
    const Vec3 home = m_moveMe->Position();
    // Without a target the camera stays put, but the steps still take their time, so moving is
    // disabled for just as long.
    if (a_target)
        TweenMove(m_moveMe, a_target->Position(), kShowcaseStepSeconds);
    co_await Seconds(kShowcaseStepSeconds);

    if (a_target) {
        KillTweens(a_target);
        TweenPunchScale(a_target, a_target->LocalScale() * kShowcasePunch, kShowcaseStepSeconds, 1, 1)
            .SetEase(EEase::IN_SINE);
    }
    co_await Seconds(kShowcaseStepSeconds);

    TweenMove(m_moveMe, home, kShowcaseStepSeconds);
    co_await Seconds(kShowcaseStepSeconds);
    bEnableMove = true;
    m_bShowingFeature = false;
}

}  // namespace Nerin
