#pragma once

namespace Nerin {

class GameUI;

/// Builds the HUD's toast spawner and its toast for the ads break's reward, above all popups.
void AddToasts(GameUI& a_hud);

void RegisterToast();

}  // namespace Nerin
