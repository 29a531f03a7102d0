#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Pointer.h"

namespace Nerin {

/// Sits on the map's root and republishes what the pointer does to the map.
class DragHandler : public Component, public IPressHandler, public IClickHandler, public IDragHandler {
public:
    using ClickAction = Event<const PointerEvent&>;

    ClickAction e_onDragEvent;
    ClickAction e_onEndDragEvent;
    ClickAction e_onPointerDownEvent;
    /// With the screen position.
    Event<Vec2> e_onClickEvent;

private:
    void OnPointerDown(const PointerEvent& a_event) override { e_onPointerDownEvent.Raise(a_event); }
    void OnPointerClick(const PointerEvent& a_event) override { e_onClickEvent.Raise(a_event.position); }
    void OnDrag(const PointerEvent& a_event) override { e_onDragEvent.Raise(a_event); }
    void OnEndDrag(const PointerEvent& a_event) override { e_onEndDragEvent.Raise(a_event); }
};

/// Passes the presses on a button that stands on the map to the map as well. A tap still clicks the button, but a pan,
/// a pinch or a link may begin on it.
class PressThrough : public Component, public IPressHandler {
private:
    void OnPointerDown(const PointerEvent& a_event) override;
};

}  // namespace Nerin
