#pragma once

namespace Nerin {

class GameUI;

/// Builds the bars round the map and the ads break, and gives the HUD its references to them.
void AddLobby(GameUI& a_hud);

}  // namespace Nerin
