/*
 * Collects input as closures and plays it back in the order it was posted when the frame
 * dispatches it. A press is matched with an object, UI before map, and passed to the fingers; a
 * wheel turn goes to a UI handler or becomes a pinch on the map. Text and keys go to the field
 * being edited at that moment. The queue, the fingers and the pinch are kept per app, and the
 * pinch works on the same fingers as real touches.
 */
#include "platform/Pointer.h"

#include <functional>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Collider.h"
#include "platform/PerApp.h"
#include "platform/TextField.h"
#include "platform/Time.h"
#include "platform/ui/Fingers.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/WheelPinch.h"

namespace {

struct Input {
    std::vector<std::function<void()>> posted;
    Fingers fingers;
    // Must stay below the fingers: members are initialised in order of declaration, and this one
    // is built from them.
    WheelPinch pinch{fingers};
};

PerApp<Input> s_input;

SceneObject* UiAt(Vec2 a_position) {
    return UiFrame::HitTest(View::Current().ScreenToWorld(a_position));
}

SceneObject* MapAt(Vec2 a_position) {
    const View view = View::Current();
    for (const Collider* collider : Physics::RayTest({view.ScreenToWorld(a_position), view.position.z})) {
        // Takes the first hit, in the ray's order, for which a press, click or drag handler is
        // found. Other colliders let the search go on behind them.
        if (FindHandling<IPressHandler, IClickHandler, IDragHandler>(&collider->Object()))
            return &collider->Object();
    }
    return nullptr;
}

void Press(int a_finger, Vec2 a_position) {
    // The wheel's pinch ends before a real finger joins, so the two do not mix in the same
    // fingers.
    s_input->pinch.End();
    SceneObject* hit = Pointer::ObjectAt(a_position);
    // A press inside the edited field keeps the edit going, so that a click can move the caret; a
    // press elsewhere, or on nothing, ends it.
    if (TextField* field = TextField::Edited(); field && !(hit && hit->IsWithin(field->Object())))
        field->EndEdit();
    s_input->fingers.Press(a_finger, a_position, hit);
}

void TurnWheel(Vec2 a_position, float a_notches) {
    // UI with a wheel handler takes the turn. Other UI blocks the map if its canvas is in screen
    // space, while a canvas in the world lets the turn through.
    if (SceneObject* ui = UiAt(a_position)) {
        if (SceneObject* wheeled = FindHandling<IWheelHandler>(ui))
            return Notify(wheeled, &IWheelHandler::OnWheel, a_notches);
        // A price tag that grows under the pointer must not halt the zoom.
        if (ui->GetInParents<Canvas>()->Space() == ECanvasSpace::SCREEN)
            return;
    }

    // The pinch counts among the fingers, so a count above zero means a real touch only while no
    // pinch is active.
    const bool bRealFingerDown = s_input->fingers.Count() > 0 && !s_input->pinch.IsActive();
    if (SceneObject* map = MapAt(a_position); map && !bRealFingerDown)
        s_input->pinch.Turn(a_position, a_notches, *map);
}

}  // namespace

void Pointer::PostPress(int a_finger, Vec2 a_position) {
    s_input->posted.push_back([=] { Press(a_finger, a_position); });
}

void Pointer::PostMove(int a_finger, Vec2 a_position) {
    s_input->posted.push_back([=] { s_input->fingers.Move(a_finger, a_position); });
}

void Pointer::PostRelease(int a_finger, Vec2 a_position) {
    s_input->posted.push_back([=] { s_input->fingers.Release(a_finger, a_position); });
}

void Pointer::PostWheel(Vec2 a_position, float a_notches) {
    if (a_notches != 0)
        s_input->posted.push_back([=] { TurnWheel(a_position, a_notches); });
}

void Pointer::PostText(std::string a_text) {
    s_input->posted.push_back([text = std::move(a_text)] {
        // The field is looked up when the input runs, as earlier input in the queue may have begun
        // or ended an edit.
        if (TextField* field = TextField::Edited())
            field->Type(text);
    });
}

void Pointer::PostKey(EEditKey a_key) {
    s_input->posted.push_back([=] {
        if (TextField* field = TextField::Edited())
            field->PressKey(a_key);
    });
}

bool Pointer::WantsText() {
    return TextField::Edited() != nullptr;
}

int Pointer::TouchCount() {
    return s_input->fingers.Count();
}

Vec2 Pointer::TouchPosition(int a_index) {
    return s_input->fingers.Position(a_index);
}

SceneObject* Pointer::ObjectAt(Vec2 a_position) {
    UiFrame::Settle();  // The last input may have moved the camera.
    SceneObject* ui = UiAt(a_position);
    return ui ? ui : MapAt(a_position);
}

void UiFrame::DispatchInput() {
    // The queue is emptied before it is run, so input posted by a handler waits for the next
    // dispatch and does not disturb this loop.
    for (const auto& input : std::exchange(s_input->posted, {}))
        Guarded(input);
    // Runs without new input too, and on unscaled time, so the pinch does not depend on the game's
    // time scale.
    Guarded([] { s_input->pinch.Advance(Time::UnscaledDelta()); });
}

void UiFrame::CancelInput() {
    s_input->posted.clear();
    s_input->pinch.End();
    s_input->fingers.CancelAll();
    // This raises the field's end event, so handlers can run during the cancelling.
    if (TextField* field = TextField::Edited())
        field->EndEdit();
}
