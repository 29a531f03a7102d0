/*
 * Keeps a label in step with the controller's countdown. BeginPlay subscribes and shows the time
 * left at once, without waiting for a tick; each tick then rewrites the text until EndPlay
 * unsubscribes.
 */
#include "game/events/UIEventTimer.h"

#include "game/events/EventsController.h"
#include "platform/Label.h"
#include "toolkit/core/TimerFormat.h"

namespace Nerin {

using Orlix::TimerFormat;

void UIEventTimer::BeginPlay() {
    m_eventsController = EventsController::OfScene();
    m_eventsController->e_onTickEvent.Add(this, &UIEventTimer::OnTickEvent);
    m_eventsController->e_onElapsedEvent.Add(this, &UIEventTimer::OnElapsedEvent);
    m_eventsTimer->SetText(TimerFormat::ShortTime(m_eventsController->TotalSecondsLeft()));
}

void UIEventTimer::EndPlay() {
    // Without a controller from BeginPlay there are no subscriptions to remove, so the call does
    // nothing.
    if (!m_eventsController)
        return;

    m_eventsController->e_onTickEvent.RemoveAll(*this);
    m_eventsController->e_onElapsedEvent.RemoveAll(*this);
}

void UIEventTimer::OnTickEvent(double a_windowSecondsLeft, int) {
    m_eventsTimer->SetText(m_useLongTime ? TimerFormat::LongTime(a_windowSecondsLeft)
                                         : TimerFormat::ShortTime(a_windowSecondsLeft));
}

}  // namespace Nerin
