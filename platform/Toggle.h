#pragma once

#include "platform/Event.h"
#include "platform/Pointer.h"
#include "platform/SceneObject.h"

/// A switch that every click flips.
class Toggle final : public Component, public IClickHandler {
public:
    /// Active only while it is on, and only while it is off. Both are optional.
    Ref<SceneObject> m_onView, m_offView;
    Event<bool> e_onValueChanged;

    bool IsOn() const { return m_bOn; }
    /// Raises the event when that is a change.
    Toggle& SetOn(bool a_bOn);

private:
    void OnCreate() override { ShowState(); }
    void OnPointerClick(const PointerEvent&) override { SetOn(!m_bOn); }
    void ShowState() const;

    bool m_bOn = false;
};
