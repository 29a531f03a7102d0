#pragma once

#include <optional>

#include "game/events/BestEventData.h"
#include "game/events/EventData.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Task.h"

namespace Nerin {

/// Holds today's event for the length of a game scene, and counts it down in seconds of game time: the player's budget
/// on an event map, and the day's window anywhere else.
/// A continent moves on to the next day's event when the window ends. An event map keeps the event that it began in.
class EventsController : public Component {
public:
    /// Once a second, with the seconds that are left of the window and of the budget.
    Event<double, int> e_onTickEvent;
    /// The countdown has ended. On a continent the next day's event is already the current one.
    Event<> e_onElapsedEvent;

    /// That of the game scene; null without one.
    static EventsController* OfScene();

    /// Starts today's event with its full budget, and discards what is stored of any earlier run.
    void BeginPlay();

    const EventData& CurrentEvent() const { return m_currentEvent; }
    /// Of the window, by the clock. Negative once it has ended.
    double TotalSecondsLeft() const;
    bool WholeEventElapsed() const;

    /// The countdown stands still during ads and in the background, so the day can end without it. This ends it then.
    void CatchUpWithClock();
    /// Adds to the budget, and counts on.
    void ProlongEvent();
    void OnEventCompleteSuccess();
    void StopCountdown() const { m_eventTimerCoroutine.Stop(); }

    /// Yesterday's row of the calendar.
    static const EventData* GetPrevEvent();
    /// The player's result, if it is yesterday's.
    static std::optional<BestEventData> GetPrevEventBestData();

    /// Takes the calendar's rows one after another, whatever the date.
    const EventData& SwitchEvent();

private:
    void OnFocus(bool a_bFocused) override;

    void ParseAllDateTimes();
    void DiscardStoredRuns() const;
    void StartCountdown();
    Routine TimerCoroutine();
    void EndCountdown();
    void ResetEvent();

    EventData m_currentEvent;
    bool m_isEventMode = false;
    Routine m_eventTimerCoroutine;
    std::size_t m_nextRow = 0;
};

}  // namespace Nerin
