#pragma once

#include <string>
#include <vector>

#include "game/flow/GameMode.h"
#include "platform/DateTime.h"
#include "platform/OrderedMap.h"
#include "toolkit/data/ItemStore.h"

namespace Nerin {

/// The player's profile: what is kept across all maps.
struct UserData {
    static constexpr EGameMode kFirstContinent = EGameMode::EUROPE;

    DateTime created;
    DateTime lastOnline;
    Orlix::ItemStore inv;
    /// The map played last, which the next game scene opens.
    EGameMode continentCode = EGameMode::NONE;
    /// Progress in percent, for each continent that has been entered. Event maps have no entry.
    OrderedMap<EGameMode, float> continentsData;
    /// The maps in the order in which they were first played.
    std::vector<EGameMode> continentByOpenIdx;
    int tutorStep = 0;
    std::string playerName;

    bool IsNew() const { return continentCode == EGameMode::NONE; }

    /// Appends the map to the order of opening, unless it is there.
    void MarkOpened(EGameMode a_mode);

    /// The stored profile with its gaps filled, or a new one.
    static UserData Load();
    static UserData New();

    JSON_RECORD(UserData, created, lastOnline, inv, continentCode, continentsData, continentByOpenIdx, tutorStep,
                playerName, IsNew)
};

}  // namespace Nerin
