/*
 * Keeps a working copy of a calendar row, gives it a start and an end, and ticks once a second
 * until its budget or its window is used up. BeginPlay loads the row, and ParseAllDateTimes dates
 * it, saves the game and starts the countdown. When that ends, a continent loads the current row
 * and goes through the same steps again, while an event map keeps its row. Listeners are told
 * last.
 */
#include "game/events/EventsController.h"

#include "game/flow/Configs.h"
#include "game/flow/Constants.h"
#include "game/flow/GameController.h"
#include "game/flow/GameInstance.h"
#include "game/flow/NerinExtra.h"
#include "game/flow/SaveControl.h"
#include "game/flow/User.h"
#include "toolkit/core/Persistence.h"

namespace Nerin {

EventsController* EventsController::OfScene() {
    return GameController::Exist() ? GameController::I().eventsController.Get() : nullptr;
}

void EventsController::BeginPlay() {
    // Set before ParseAllDateTimes, which starts the countdown whose loop goes by this flag.
    m_isEventMode = GameInstance::IsEvent();
    m_currentEvent = Configs::GetEventsData().value();
    ParseAllDateTimes();
    DiscardStoredRuns();
}

void EventsController::ParseAllDateTimes() {
    EventData& event = m_currentEvent;
    event.StartTime = NerinExtra::ParseDateTime(event.startEventTime);
    // A row without a start of its own begins at today's UTC midnight. With a duration of 86400 it
    // ends at the next one. The text is filled in too, since WholeEventElapsed takes an empty one
    // for an event that is over.
    if (event.StartTime == DateTime::MinValue()) {
        event.StartTime = DateTime::UtcNow().Date();
        event.startEventTime = NerinExtra::DateTimeToString(event.StartTime);
        event.userTimeLeft = event.secondsToFinish;
    }
    event.FinishTime = event.StartTime.AddSeconds(event.duration);
    if (event.userTimeLeft <= 0)
        event.userTimeLeft = event.secondsToFinish;

    GameController::I().User().ValidateBestTime(&event);
    GameInstance::Save();

    if (TotalSecondsLeft() > 0)
        StartCountdown();
    else
        Log::Error("Big error here!");
}

void EventsController::DiscardStoredRuns() const {
    GameController& game = GameController::I();
    game.DeleteMyElapsedEventData(m_currentEvent);

    // A run that was left after midnight is on another map than today's, and would be resumed when its turn came.
    for (const EventData& row : Configs::I().eventsConfig.possibleEvents) {
        // Today's mode is left out, so its map save stays.
        if (row.mode != m_currentEvent.mode) {
            game.User().DeleteMyElapsedEventData(&row);
            SaveControl::ResetMapSave(row.mode);
        }
    }
}

double EventsController::TotalSecondsLeft() const {
    return (m_currentEvent.FinishTime - DateTime::UtcNow()).TotalSeconds();
}

bool EventsController::WholeEventElapsed() const {
    return m_currentEvent.startEventTime.empty() || TotalSecondsLeft() <= 0;
}

void EventsController::StartCountdown() {
    // Without this, prolonging an event that is still counting could leave two countdowns taking
    // seconds from one budget.
    StopCountdown();
    m_eventTimerCoroutine = TimerCoroutine();
}

Routine EventsController::TimerCoroutine() {
    double windowLeft = TotalSecondsLeft();
    // On an event map only the budget counts, even if the window ends meanwhile. A budget of 3
    // raises ticks with 3, 2 and 1. The end is told by e_onElapsedEvent, not by a tick with 0.
    while (m_isEventMode ? m_currentEvent.userTimeLeft > 0 : windowLeft > 0) {
        e_onTickEvent.Raise(windowLeft, m_currentEvent.userTimeLeft);
        co_await Seconds(1);

        windowLeft -= 1;
        if (m_isEventMode)
            --m_currentEvent.userTimeLeft;
        else if (windowLeft <= 0)
            windowLeft = TotalSecondsLeft();  // The ticks may have run ahead of the clock, which has the last word.
    }
    EndCountdown();
}

void EventsController::EndCountdown() {
    StopCountdown();
    ResetEvent();
    e_onElapsedEvent.Raise();
}

void EventsController::ResetEvent() {
    if (m_isEventMode || !WholeEventElapsed())
        return;

    m_currentEvent = Configs::GetEventsData().value();
    ParseAllDateTimes();
}

void EventsController::OnFocus(bool a_bFocused) {
    if (a_bFocused)
        CatchUpWithClock();
}

void EventsController::CatchUpWithClock() {
    // A countdown that was stopped on purpose is not ended a second time.
    if (!m_isEventMode && m_eventTimerCoroutine.IsRunning() && WholeEventElapsed())
        EndCountdown();
}

void EventsController::ProlongEvent() {
    const int seconds = Configs::I().eventsConfig.GetProlongTime();
    // Both grow alike, so the seconds used stay the same: 300 with 0 left, prolonged by 60,
    // becomes 360 with 60 left.
    m_currentEvent.secondsToFinish += seconds;
    m_currentEvent.userTimeLeft += seconds;
    StartCountdown();
}

void EventsController::OnEventCompleteSuccess() {
    m_currentEvent.userTimeLeft = 0;
    // Takes back what ProlongEvent added, by reading the budget from the calendar again.
    m_currentEvent.secondsToFinish = Configs::GetEventsData().value().secondsToFinish;
    StopCountdown();
}

const EventData* EventsController::GetPrevEvent() {
    return Configs::I().eventsConfig.GetYesterdayEvent();
}

std::optional<BestEventData> EventsController::GetPrevEventBestData() {
    const auto best =
        Orlix::Persistence::GetEncrypted<std::optional<BestEventData>>(Constants::SaveKeys::PREVIOUS_BEST_EVENT_TIME);
    if (!best || !best->startEventTime)
        return std::nullopt;

    // Compares whole UTC days: a result from the 4th is given throughout the 5th, and no longer on
    // the 6th.
    const DateTime yesterday = DateTime::UtcNow().Date().AddDays(-1);
    return NerinExtra::ParseDateTime(*best->startEventTime).Date() == yesterday ? best : std::nullopt;
}

const EventData& EventsController::SwitchEvent() {
    // Needs the old mode, so it comes before the event is replaced.
    SaveControl::ResetMapSave(m_currentEvent.mode);

    const std::vector<EventData>& calendar = Configs::I().eventsConfig.possibleEvents;
    // Three rows come as 0, 1, 2, 0. With an empty calendar, at() throws.
    if (m_nextRow >= calendar.size())
        m_nextRow = 0;
    m_currentEvent = calendar.at(m_nextRow++);
    ParseAllDateTimes();
    return m_currentEvent;
}

}  // namespace Nerin
