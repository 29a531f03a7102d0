#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Describe.h"

namespace Nerin {

/// A result in a timed event: the player's best, or a row of the leaderboard.
struct BestEventData {
    /// Seconds used.
    int userBestTime = 0;
    int completedSectors = 0;
    /// That of the event which it belongs to. Opponents have none.
    std::optional<std::string> startEventTime;
    /// Only opponents have one.
    std::optional<std::string> playerName;
    /// The place at which the row was made, from 0.
    int Place = 0;

    JSON_RECORD(BestEventData, userBestTime, completedSectors, startEventTime, playerName, Place)
};

/// One day's generated leaderboard, as it is stored.
struct TopOpponents {
    std::vector<BestEventData> bestList;
    /// From 0.
    int lastKnownPlayerPlace = 0;
    /// The countries that the player had completed when that place was worked out.
    int lastKnownPlayerProgress = 0;

    JSON_RECORD(TopOpponents, bestList, lastKnownPlayerPlace, lastKnownPlayerProgress)
};

}  // namespace Nerin
