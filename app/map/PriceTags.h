#pragma once

class SceneObject;

namespace Nerin {

class CostCanvas;

/// The tag that follows a drag. It never takes the pointer.
CostCanvas& AddCostTag(SceneObject& a_scene);

/// Registers the templates of the countries' and the zones' tags. Once, at boot.
void RegisterPriceTags();

}  // namespace Nerin
