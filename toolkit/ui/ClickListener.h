#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Pointer.h"

namespace Orlix {

/// Reports every click on its object.
class ClickListener : public Component, public IClickHandler {
public:
    Event<> EventOnClick;

private:
    void OnPointerClick(const PointerEvent&) override { EventOnClick.Raise(); }
};

}  // namespace Orlix
