#pragma once

#include "platform/Math.h"

class SceneObject;

namespace Nerin {

/// The night behind everything: it colours the main camera's gradient, and adds a nebula and far stars that drift
/// against the camera's movement.
void AddSky(SceneObject& a_parent, Color a_top, Color a_bottom, Color a_nebula);

}  // namespace Nerin
