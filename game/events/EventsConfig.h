#pragma once

#include <vector>

#include "game/events/EventData.h"
#include "platform/Math.h"

namespace Nerin {

/// The calendar of the timed events: one row for each UTC day, in rotation.
struct EventsConfig {
    /// How many continents the player must have started before events are offered.
    int openedContinentsForEventAvailable = 0;
    std::vector<EventData> possibleEvents;
    int prolongSeconds = 0;
    /// These two have an entry for each event mode, in the modes' order. x is the leaderboard's base time in seconds.
    std::vector<Vec2Int> possibleTimes;
    std::vector<Color> possibleColors;

    /// The calendar's own rows; null when it is empty.
    const EventData* GetEventData() const;
    const EventData* GetYesterdayEvent() const;

    /// All zero for a mode that has no entry.
    Vec2Int GetTimeRangeForEvent(EGameMode a_mode) const;
    Color GetColorForEvent(EGameMode a_mode) const;

    int GetProlongTime() const { return prolongSeconds; }

    JSON_RECORD(EventsConfig, openedContinentsForEventAvailable, possibleEvents, prolongSeconds, possibleTimes,
                possibleColors)
};

}  // namespace Nerin
