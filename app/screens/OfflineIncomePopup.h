/*
 * Declares the builder of the offline income popup.
 */
#pragma once

class SceneObject;

namespace Nerin {

class UIOflineIncomePanel;

UIOflineIncomePanel& AddOfflineIncomePopup(SceneObject& a_popups);

}  // namespace Nerin
