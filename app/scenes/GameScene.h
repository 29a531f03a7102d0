#pragma once

class SceneObject;

namespace Nerin {

/// The scene in which a map is played. The controller loads the map itself.
void BuildGameScene(SceneObject& a_scene);

}  // namespace Nerin
