#pragma once

#include <string>

#include "platform/Math.h"

class SceneObject;

/// What a handler learns of a finger. Positions are screen pixels from the bottom left.
struct PointerEvent {
    int finger = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// The movement that this event reports.
    Vec2 delta{0};
    bool bDragging = false;
};

// A component takes part in input by deriving from any of these interfaces. A press looks for them on the object that
// it hit and then up its parents; every enabled handler on the first object that has one is called.

/// The search for it also ends at an IClickHandler, so pressing a button never presses what the button stands on.
class IPressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*a_event*/) {}
    /// The finger that pressed it was lifted or cancelled, wherever it is by now. Comes before the click or end of
    /// drag.
    virtual void OnPointerUp(const PointerEvent& /*a_event*/) {}
    /// The finger that pressed it has slid off it.
    virtual void OnPointerExit(const PointerEvent& /*a_event*/) {}

protected:
    ~IPressHandler() = default;
};

class IClickHandler {
public:
    /// Pressed and released over this object, without having become a drag.
    virtual void OnPointerClick(const PointerEvent& a_event) = 0;

protected:
    ~IClickHandler() = default;
};

/// A press becomes a drag when it passes Pointer::kDragThreshold and there is one of these to take it.
class IDragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& /*a_event*/) {}
    /// Every move, from the one that passed the threshold.
    virtual void OnDrag(const PointerEvent& a_event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*a_event*/) {}

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    /// Positive is away from the player.
    virtual void OnWheel(float a_notches) = 0;

protected:
    ~IWheelHandler() = default;
};

enum class EEditKey { BACKSPACE, DELETE, LEFT, RIGHT, HOME, END, ENTER };

/// The player's fingers and typing. What is posted is dispatched, in order, when the next frame begins.
/// A finger hits the topmost graphic of the topmost canvas that takes the pointer there, or else the map: a collider
/// whose object, or a parent of it, has a handler. Losing the focus cancels every finger: drags end, nothing is
/// clicked.
namespace Pointer {

inline constexpr float kDragThreshold = 10;
/// How far one notch of the wheel spreads the two fingers that stand in for it, in pixels.
inline constexpr float kPinchPerNotch = 50;

/// a_finger is any number from 0 up that tells it from the others that are down.
void PostPress(int a_finger, Vec2 a_position);
/// Ignored for a finger that is not down.
void PostMove(int a_finger, Vec2 a_position);
void PostRelease(int a_finger, Vec2 a_position);
/// Scrolls a scroll view, and does nothing over the rest of the screen's UI. Over the map it becomes a short
/// two-finger pinch, which is never a tap or a one-finger press. Away from the player (positive) spreads the fingers.
void PostWheel(Vec2 a_position, float a_notches);
/// UTF-8, for the text field that is being edited.
void PostText(std::string a_text);
void PostKey(EEditKey a_key);

/// Whether a text field is being edited, so that a keyboard is wanted.
bool WantsText();

/// The fingers that are down, counting the one whose press is being reported.
int TouchCount();
/// In the order pressed. Throws when there is no such finger.
Vec2 TouchPosition(int a_index);

/// What a press there would hit, or null.
SceneObject* ObjectAt(Vec2 a_position);

}  // namespace Pointer
