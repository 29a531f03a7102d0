#pragma once

class SceneObject;

namespace Nerin {

/// The loading screen, and the managers that outlive it.
void BuildStartUpScene(SceneObject& a_scene);

}  // namespace Nerin
