#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Pointer.h"

namespace Orlix {

/// Reports a click that closely follows another, unless that one completed a double click itself.
class DoubleClickListener : public Component, public IClickHandler {
public:
    Event<> EventDoubleClick;
    /// The longest gap between the two, in game time.
    float ClickDelay = 0.5f;

private:
    void OnFrame() override;
    void OnPointerClick(const PointerEvent& a_event) override;

    float ClickDelayRemained = 0;
    int ClickCount = 0;
};

}  // namespace Orlix
