/*
 * Plays the game as a finger would, with taps, slides, list swipes, zooming and panning on a
 * simulated device. Each action first brings its target into the part of the screen that is clear
 * of bars, lets a moment pass, and checks what lies under the point before pressing. If the target
 * is covered or cannot be reached, a Thwarted is thrown that says what was in the way. Positions
 * are read again after each swipe, because the view has moved by then.
 */
#include "tests/playthrough/Hand.h"

#include <algorithm>
#include <cmath>

#include "game/flow/GameController.h"
#include "game/skymap/CameraController.h"
#include "game/skymap/InputControl.h"
#include "game/skymap/Pathfinder.h"
#include "game/skymap/SkyMap.h"
#include "game/skymap/Star.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Collider.h"
#include "platform/Scenes.h"
#include "platform/ScrollView.h"
#include "tests/support/Driver.h"

using namespace Nerin;

namespace {

constexpr double kAimSeconds = 0.6;
constexpr double kSlideSeconds = 0.5;
/// More swipes than any one thing should be away.
constexpr int kMostSwipes = 24;
/// The share of the screen that no bar covers.
constexpr Vec2 kClearShare{0.9f, 0.52f};

// The part keeps the centre and works for world and screen rectangles alike. A screen of 540 by
// 960 leaves 486 by 499.
Rect ClearPart(const Rect& a_view) {
    return Rect::Around(a_view.Center(), a_view.Size() * kClearShare);
}

Rect ClearPartOfScreen() {
    return ClearPart({Vec2(0), View::Current().screen});
}

Vec2 OnScreen(Vec3 a_worldPoint) {
    return View::Current().WorldToScreen(a_worldPoint);
}

// A hit on a child counts as a hit on the object, such as the caption of a button.
bool Hits(Vec2 a_point, const SceneObject& a_object) {
    const SceneObject* hit = Pointer::ObjectAt(a_point);
    return hit && hit->IsWithin(a_object);
}

std::string PathOf(const SceneObject* a_object) {
    if (!a_object)
        return "nothing";
    return a_object->Parent() ? PathOf(a_object->Parent()) + "/" + a_object->Name() : a_object->Name();
}

// a_taker is what should receive the press and a_aim is what the message names. They differ for
// stars, whose presses the map takes.
void ExpectHit(Vec2 a_point, const SceneObject& a_taker, const SceneObject& a_aim) {
    if (!Hits(a_point, a_taker))
        throw Thwarted(fmt::format("{} is covered by {}", PathOf(&a_aim), PathOf(Pointer::ObjectAt(a_point))));
}

const SceneObject& Map() {
    return GameController::I().SkyMap->Object();
}

/// A point on the way from one to the other at which a press pans the map.
Vec2 FreePointBetween(Vec2 a_best, Vec2 a_worst) {
    constexpr int kTries = 30;
    const View view = View::Current();
    for (int i = 0; i < kTries; ++i) {
        const Vec2 point = glm::mix(a_best, a_worst, static_cast<float>(i) / kTries);
        if (Hits(point, Map()) && Physics::RayTest({view.ScreenToWorld(point), view.position.z}, "Star").empty())
            return point;
    }
    throw Thwarted("There is nowhere to take hold of the map");
}

}  // namespace

void Expect(bool a_bHolds, std::string_view a_failure) {
    if (!a_bHolds)
        throw Thwarted(std::string(a_failure));
}

void Hand::Aim() {
    m_device.Advance(kAimSeconds);
}

// The finger is still down on return, so the caller must release it. At 0.05 seconds a frame the
// slide takes ten moves, the last of them exactly at a_to.
void Hand::Slide(Vec2 a_from, Vec2 a_to) {
    const int frames = static_cast<int>(std::ceil(kSlideSeconds / m_device.frameSeconds));
    m_device.Press(a_from);
    for (int frame = 1; frame <= frames; ++frame)
        m_device.MoveTo(glm::mix(a_from, a_to, static_cast<float>(frame) / frames));
}

void Hand::Tap(const SceneObject& a_button) {
    // Time passes while scrolling and aiming, and the button may be destroyed meanwhile. The Ref
    // can be tested for that, but the plain reference cannot.
    const Ref<const SceneObject> button = a_button;
    if (const ScrollView* list = a_button.GetInParents<ScrollView>())
        ScrollTo(*list, a_button);

    Aim();
    Expect(button && button->IsActive(), "A button vanished from under the finger");
    const Vec2 point = m_device.ScreenPoint(*button);
    ExpectHit(point, *button, *button);
    m_device.Tap(point);
}

void Hand::ScrollTo(const ScrollView& a_list, const SceneObject& a_item) {
    const Vec2 middle = m_device.ScreenPoint(a_list.Object());
    const float reach = View::Current().screen.x * 0.4f;
    for (int swipe = 0; swipe < kMostSwipes; ++swipe) {
        const float away = m_device.ScreenPoint(a_item).x - middle.x;
        if (std::abs(away) < reach)
            return;

        // The finger crosses the middle and covers the distance that is missing, up to 0.8 of the
        // screen's width. On a screen 540 wide the reach is 216, so an item 600 away is brought
        // 432 nearer, and the 168 left are close enough.
        const Vec2 half{std::clamp(away / 2, -reach, reach), 0};
        Slide(middle + half, middle - half);
        Aim();  // A finger that rests before it lifts does not fling the list.
        m_device.Release();
    }
    throw Thwarted(PathOf(&a_item) + " cannot be scrolled to");
}

void Hand::TapOnMap(const SceneObject& a_button) {
    BringIntoView(a_button.Position(), a_button.Position());
    Tap(a_button);
}

void Hand::TapStar(const Star& a_star) {
    BringIntoView(a_star.Position(), a_star.Position());
    Aim();
    const Vec2 point = OnScreen(a_star.Position());
    ExpectHit(point, Map(), a_star.Object());
    // A drag may start on a price tag, but a tap on one is the tag's.
    Expect(!Pointer::ObjectAt(point)->GetInParents<Canvas>(), PathOf(&a_star.Object()) + " lies under a price tag");
    m_device.Tap(point);
}

bool Hand::Connect(const Star& a_from, const Star& a_to) {
    BringIntoView(a_from.Position(), a_to.Position());
    Aim();
    ExpectHit(OnScreen(a_from.Position()), Map(), a_from.Object());
    Slide(OnScreen(a_from.Position()), OnScreen(a_to.Position()));
    // This has to be asked while the finger still rests on the second star, because releasing it
    // ends the link.
    const bool bClear = Scenes::Find<Pathfinder>(EInactive::INCLUDE)->CanConnectAll();
    m_device.Release();
    return bClear;
}

// Zooming comes first, since panning alone cannot bring two distant points into view together.
// Both must then lie in the clear part, but only the first has to be uncovered, as that is where
// the press goes.
void Hand::BringIntoView(Vec2 a_first, Vec2 a_second) {
    ZoomToFit(glm::abs(a_second - a_first));
    for (int swipe = 0; swipe < kMostSwipes; ++swipe) {
        const Rect clear = ClearPart(View::Current().Bounds());
        if (clear.Contains(a_first) && clear.Contains(a_second) && Hits(OnScreen({a_first, 0}), Map()))
            return;
        PanTo((a_first + a_second) / 2.f);
    }
    throw Thwarted(fmt::format("The map cannot be panned to ({:.2f}, {:.2f})", a_first.x, a_first.y));
}

void Hand::ZoomToFit(Vec2 a_span) {
    constexpr float kSlack = 1.15f;
    const CameraController& camera = GameController::I().inputControl->CameraCTR();
    const View view = View::Current();
    const Vec2 overflow = a_span / ClearPart(view.Bounds()).Size();
    // An overflow of 0.5 means that half the present view size would do. With a size of 10, needed
    // is 5 and wanted 5.75, and as 10 is over 5.75 × 1.15 the view is zoomed in. For a single
    // point the span is zero, so wanted is the camera's lower limit.
    const float needed = view.size * std::max(overflow.x, overflow.y);
    const float wanted = std::max(needed * kSlack, camera.GetCameraScaleLimits().x);
    if (needed < view.size / 1.02f && view.size < wanted * kSlack)
        return;

    Aim();
    const Rect clear = ClearPartOfScreen();
    m_device.Wheel(FreePointBetween(clear.Center(), clear.max),
                   (view.size - wanted) / camera.m_zoomCoeff / Pointer::kPinchPerNotch);
    // The zoom gets a second to finish before the caller reads the view again.
    m_device.Advance(1);
}

void Hand::PanTo(Vec2 a_worldPoint) {
    Aim();
    const View view = View::Current();
    const Rect clear = ClearPartOfScreen();
    // The map follows the finger, so the pull points away from the goal: for a point 3 units to
    // the right at 100 pixels a unit, it is 300 to the left. A longer way is cut to the clear
    // part's size and takes further calls.
    Vec2 pull = (Vec2(view.position) - a_worldPoint) * view.PixelsPerUnit();
    pull = glm::clamp(pull, -clear.Size(), clear.Size());
    // Even with nowhere to go, the press closes the upgrade popup. It has to become a drag, or it would tap a tag.
    if (glm::length(pull) < 2 * Pointer::kDragThreshold)
        pull = Vec2(2 * Pointer::kDragThreshold);

    // The hold is sought first in the corner that the pull leads away from, which leaves the
    // finger the most room to travel.
    const Vec2 corner = clear.Size() / 2.f * Vec2(std::copysign(1.f, pull.x), std::copysign(1.f, pull.y));
    const Vec2 from = FreePointBetween(clear.Center() - corner, clear.Center() + corner);
    Slide(from, glm::clamp(from + pull, Vec2(0), view.screen));
    m_device.Release();
}
