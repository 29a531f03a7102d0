#pragma once

class SceneObject;

namespace Nerin {

/// It stands in the world, where the HUD finds it.
void AddUpgradePopup(SceneObject& a_scene);

}  // namespace Nerin
