/*
 * Turns the presses, moves and releases of each finger into reports to handlers. A press picks the
 * objects that will get them, and these stay the same wherever the finger goes. A move past the
 * threshold starts a drag, which rules out a click on release. Whichever way a finger goes up,
 * Lift makes its last reports and forgets it.
 */
#include "platform/ui/Fingers.h"

#include <algorithm>
#include <span>

#include "platform/ui/Handlers.h"

void Fingers::Press(int a_id, Vec2 a_position, SceneObject* a_hit) {
    Lift(a_id, /*a_bMayClick=*/false);  // In case its release was lost.
    Add({a_id, a_position, a_position}, a_hit);
    Notify(m_fingers.back().pressed, &IPressHandler::OnPointerDown, m_fingers.back().event);
}

void Fingers::PressPair(const PointerEvent& a_first, const PointerEvent& a_second, SceneObject& a_hit) {
    Add(a_first, &a_hit);
    Add(a_second, &a_hit);
    // Both are added before this, as adding may move the stored fingers. The two flags rule out a
    // click and an exit report for them.
    for (Finger& finger : std::span(m_fingers).last(2)) {
        Notify(finger.pressed, &IPressHandler::OnPointerDown, finger.event);
        finger.event.bDragging = true;
        finger.bHasExited = true;
        Notify(finger.dragged, &IDragHandler::OnBeginDrag, finger.event);
    }
}

void Fingers::Move(int a_id, Vec2 a_position) {
    Finger* finger = Find(a_id);
    if (!finger || finger->event.position == a_position)
        return;
    PointerEvent& event = finger->event;
    // From (3, 4) to (5, 4) the delta is (2, 0), the way since the last move and not since the
    // press.
    event.delta = a_position - std::exchange(event.position, a_position);

    // With nothing to drag, bDragging stays false, so a finger that has wandered can still click.
    if (!event.bDragging && finger->dragged &&
        glm::distance(a_position, event.pressPosition) > Pointer::kDragThreshold) {
        event.bDragging = true;
        Notify(finger->dragged, &IDragHandler::OnBeginDrag, event);
    }
    if (finger->pressed && !finger->bHasExited) {
        const SceneObject* hit = Pointer::ObjectAt(a_position);
        // Reported once per press, as the flag is never cleared. Coming back to the object still
        // allows a click.
        finger->bHasExited = !hit || !hit->IsWithin(*finger->pressed);
        if (finger->bHasExited)
            Notify(finger->pressed, &IPressHandler::OnPointerExit, event);
    }
    if (event.bDragging)
        Notify(finger->dragged, &IDragHandler::OnDrag, event);
}

void Fingers::Release(int a_id, Vec2 a_position) {
    // Moving first reports the last stretch of a drag and lets Lift judge the click at the final
    // position.
    Move(a_id, a_position);
    Lift(a_id, /*a_bMayClick=*/true);
}

void Fingers::CancelAll() {
    while (!m_fingers.empty())
        Lift(m_fingers.back().event.finger, /*a_bMayClick=*/false);
}

void Fingers::Add(const PointerEvent& a_event, SceneObject* a_hit) {
    m_fingers.push_back({.event = a_event,
                         .pressed = FindHandling<IPressHandler, IClickHandler>(a_hit),
                         .clicked = FindHandling<IClickHandler>(a_hit),
                         .dragged = FindHandling<IDragHandler>(a_hit)});
}

Fingers::Finger* Fingers::Find(int a_id) {
    const auto found = std::ranges::find(m_fingers, a_id, [](const Finger& a_finger) { return a_finger.event.finger; });
    return found == m_fingers.end() ? nullptr : &*found;
}

void Fingers::Lift(int a_id, bool a_bMayClick) {
    Finger* finger = Find(a_id);
    if (!finger)
        return;
    PointerEvent& event = finger->event;
    event.delta = Vec2(0);
    // Decided before OnPointerUp is reported, as that handler may change what lies under the
    // finger.
    const bool bClicks = a_bMayClick && !event.bDragging && finger->clicked &&
                         finger->clicked == FindHandling<IClickHandler>(Pointer::ObjectAt(event.position));

    Notify(finger->pressed, &IPressHandler::OnPointerUp, event);
    if (bClicks)
        Notify(finger->clicked, &IClickHandler::OnPointerClick, event);
    else if (event.bDragging)
        Notify(finger->dragged, &IDragHandler::OnEndDrag, event);
    m_fingers.erase(m_fingers.begin() + (finger - m_fingers.data()));
}
