#pragma once

#include <string>

#include "game/flow/GameMode.h"
#include "platform/DateTime.h"

namespace Nerin {

/// One timed event: a row of the calendar, or the copy of it that a scene counts down. It is never saved.
struct EventData {
    EGameMode mode = EGameMode::NONE;
    /// Seconds from the start of the event's window to its end.
    int duration = 0;
    /// The player's time budget for a run.
    int secondsToFinish = 0;
    int totalSectors = 0;
    /// UTC, as NerinExtra::DateTimeToString writes it. Empty in the calendar, where it means today's midnight.
    /// It also ties a best result to its day.
    std::string startEventTime;
    /// What is left of the budget.
    int userTimeLeft = 0;
    int completeSectors = 0;
    DateTime FinishTime;
    DateTime StartTime;

    JSON_RECORD(EventData, mode, duration, secondsToFinish, totalSectors, startEventTime)
};

}  // namespace Nerin
