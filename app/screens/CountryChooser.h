#pragma once

namespace Nerin {

class GameUI;

/// Builds the first-country chooser, hidden, as the HUD's m_selectCountryUI.
void AddCountryChooser(GameUI& a_hud);

}  // namespace Nerin
