/*
 * Fills the popup for a completed event map; the time shown is what was used of the budget, so 600
 * seconds with 150 left give 450.
 */
#include "game/events/UIEventOverPanel.h"

#include "game/events/EventData.h"
#include "game/events/EventLook.h"
#include "platform/Label.h"
#include "toolkit/core/TimerFormat.h"

namespace Nerin {

void UIEventOverPanel::Show(const EventData& a_event, int a_secondsLeft) {
    m_timerText->SetText(Orlix::TimerFormat::ShortTime(a_event.secondsToFinish - a_secondsLeft));
    EventLook::Show(a_event.mode, *m_title, *m_image);
    Show();
}

}  // namespace Nerin
