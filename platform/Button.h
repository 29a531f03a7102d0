#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Pointer.h"

/// Turns a click on the graphics of its object and children into an event. Inert while disabled.
class Button final : public Component, public IClickHandler {
public:
    Event<> e_onClick;

    bool IsInteractable() const { return m_bInteractable; }
    /// A button that is not interactable is drawn dimmed, and swallows its clicks.
    Button& SetInteractable(bool a_bInteractable);

private:
    void OnPointerClick(const PointerEvent& a_event) override;

    bool m_bInteractable = true;
};
