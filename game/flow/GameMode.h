#pragma once

#include "platform/Describe.h"

namespace Nerin {

/// The map being played. A member's name is part of save keys, asset addresses and analytics, and its value is stored
/// in the profile, so neither may change.
enum class EGameMode {
    NONE,
    EUROPE,
    ASIA,
    USA,
    SOUTH_AMERICA,
    CANADA,
    AFRICA,
    EVENT_MEDIEVAL,
    EVENT_MARS,
    EVENT_ZOMBIE
};
NAMED_ENUM(EGameMode, NONE, EUROPE, ASIA, USA, SOUTH_AMERICA, CANADA, AFRICA, EVENT_MEDIEVAL, EVENT_MARS, EVENT_ZOMBIE)

inline bool IsEventMode(EGameMode a_mode) {
    return EnumName(a_mode).find("EVENT") != std::string_view::npos;
}

/// False for NONE, and for a stored number that names no map.
inline bool IsMapMode(EGameMode a_mode) {
    return a_mode != EGameMode::NONE && !EnumName(a_mode).empty();
}

}  // namespace Nerin
