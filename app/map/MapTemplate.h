#pragma once

class SceneObject;

namespace Nerin {

struct MapLayout;

/// Builds a map before anything is owned: its countries, its obstacles and its sky.
void BuildMap(SceneObject& a_root, const MapLayout& a_layout);

}  // namespace Nerin
