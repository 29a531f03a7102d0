#pragma once

class SceneObject;

namespace Nerin {

/// The scene's pools of stars, links, carts and coins.
void AddMapPools(SceneObject& a_scene);

/// The planner's beam, with its price tag.
void AddPlanner(SceneObject& a_scene);

}  // namespace Nerin
