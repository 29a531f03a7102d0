#pragma once

class SceneObject;

namespace Nerin {

class UIContinentPanel;

/// The template of the popup as a first choice of continent, which the player cannot close.
inline constexpr char kContinentChooserAddress[] = "UI/ChooseContinentPanel";

UIContinentPanel& AddContinentsPopup(SceneObject& a_popups);
void RegisterContinentChooser();

}  // namespace Nerin
