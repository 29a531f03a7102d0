/*
 * Declares the builder of the settings popup.
 */
#pragma once

class SceneObject;

namespace Nerin {

class UISettingsPanel;

UISettingsPanel& AddSettingsPopup(SceneObject& a_popups);

}  // namespace Nerin
