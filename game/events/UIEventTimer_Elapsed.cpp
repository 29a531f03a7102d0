/*
 * Runs the clock and the progress of an event map, and reacts when the run ends. Ticks redraw the
 * user's time left; each connected sector raises the count, redraws the bar and records the
 * result, and a full count reports the event as finished. When the time elapses, the game is
 * paused, the result recorded and the popup shown.
 */
#include "game/events/UIEventTimer_Elapsed.h"

#include "game/events/EventLook.h"
#include "game/events/EventsController.h"
#include "game/flow/GameController.h"
#include "game/flow/GameInstance.h"
#include "game/flow/NerinExtra.h"
#include "game/flow/User.h"
#include "game/screens/GameUI.h"
#include "game/skymap/InputControl.h"
#include "game/skymap/SkyMap.h"
#include "platform/Label.h"
#include "platform/Slider.h"
#include "toolkit/core/TimerFormat.h"

namespace Nerin {

void UIEventTimer_Elapsed::BeginPlay() {
    // Comes first because it sets m_eventsController. It also writes the event window's time into
    // the label, which the next line replaces with the user's own time.
    UIEventTimer::BeginPlay();
    ShowTime(m_eventsController->CurrentEvent().userTimeLeft);

    m_skyMap = GameController::I().SkyMap;
    m_skyMap->e_onSectorAllConnected.Add(this, &UIEventTimer_Elapsed::OnSectorAllConnected);
    // Sectors completed earlier count from the start; from here on each signal adds one.
    m_openedAmount = m_skyMap->CompletedSectorsAmount;
    UpdateProgress();
}

void UIEventTimer_Elapsed::OnTickEvent(double, int a_userSecondsLeft) {
    ShowTime(a_userSecondsLeft);
    if (a_userSecondsLeft <= m_hurrySeconds)
        NerinExtra::DoDefaultPunchScale(m_eventsTimer->Object());
}

void UIEventTimer_Elapsed::OnElapsedEvent() {
    GameInstance::PauseGame(true);
    GameController::I().inputControl->DropGesture();  // The popup stops only fingers that are not down yet.
    ShowTime(0);
    RecordResult();
    GameController::I().gameUI->ShowEventTimerElapsed();
}

void UIEventTimer_Elapsed::OnSectorAllConnected() {
    ++m_openedAmount;
    UpdateProgress();
    NerinExtra::DoDefaultPunchScale(m_percentText->Object());
    // Recorded before the finish is reported, so the stored result already includes the last
    // sector.
    RecordResult();
    if (m_openedAmount >= SectorCount())
        GameController::I().EventFinished(m_eventsController->CurrentEvent());
}

void UIEventTimer_Elapsed::ShowTime(int a_seconds) const {
    m_eventsTimer->SetText(Orlix::TimerFormat::ShortTime(a_seconds));
    m_eventsTimer->m_color = a_seconds <= m_hurrySeconds ? m_hurryColor : m_calmColor;
}

void UIEventTimer_Elapsed::UpdateProgress() const {
    // The cast makes this a float division: 3 of 12 gives 0.25, where integers would give 0 until
    // the map is complete.
    m_slider->SetValue(static_cast<float>(m_openedAmount) / SectorCount());
    m_percentText->SetText(EventLook::PercentText(m_openedAmount, SectorCount()));
}

void UIEventTimer_Elapsed::RecordResult() const {
    GameController::I().User().SaveBestTime(m_openedAmount, m_eventsController->CurrentEvent(), SectorCount());
}

int UIEventTimer_Elapsed::SectorCount() const {
    return static_cast<int>(m_skyMap->AllSectors().size());
}

}  // namespace Nerin
