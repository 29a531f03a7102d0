#pragma once

#include <map>

#include "app/content/MapLayout.h"
#include "game/flow/Configs.h"

namespace Nerin {

/// What the game's own content files hold.
struct GameContent {
    Balance balance;
    std::map<EGameMode, MapLayout> layouts;
};

/// Reads the balance and every map, and checks all that the game later takes for granted. Throws ContentError.
GameContent LoadGameContent();

}  // namespace Nerin
