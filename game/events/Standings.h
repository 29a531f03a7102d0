#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/events/BestEventData.h"

namespace Nerin {

struct EventData;

/// One line of a leaderboard.
struct Standing {
    /// From 0.
    int place = 0;
    bool bPlayer = false;
    int sectors = 0;
    int seconds = 0;
    /// Empty for the player.
    std::string name;
};

/// A leaderboard as it is shown, from the top.
struct Standings {
    /// The ten best opponents, and the player when among them or right behind.
    std::vector<Standing> leaders;
    /// A player who is further behind, on today's board between generated neighbours.
    std::vector<Standing> far;
};

enum class EBoardDay { TODAY, YESTERDAY };

/// Ranks the player's best result, if there is one, against that day's opponents. Nothing is fetched from anywhere:
/// the ten best are drawn once and stored, and now and then a newcomer joins today's. The player's place is an
/// estimate, which is stored with them and holds until the player completes more countries.
/// Whatever is stored, places and times come out as numbers that can be shown.
Standings GenerateOpponents(const EventData& a_event, std::optional<BestEventData> a_best, EBoardDay a_day);

}  // namespace Nerin
