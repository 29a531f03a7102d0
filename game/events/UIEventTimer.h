#pragma once

#include "platform/Component.h"

class Label;

namespace Nerin {

class EventsController;

/// A label that counts down the window of today's event.
class UIEventTimer : public Component {
public:
    Ref<Label> m_eventsTimer;
    /// Shows all units of the time, rather than the two largest.
    bool m_useLongTime = false;

    /// From here on it follows the countdown, active or not.
    virtual void BeginPlay();
    void EndPlay();

protected:
    virtual void OnTickEvent(double a_windowSecondsLeft, int a_userSecondsLeft);
    virtual void OnElapsedEvent() {}

    Ref<EventsController> m_eventsController;
};

}  // namespace Nerin
