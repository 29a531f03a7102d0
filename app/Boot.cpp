#include "app/Boot.h"

#include "platform/Camera.h"
#include "platform/Scenes.h"

void Nerin::Boot() {
    Scenes::Register("Start", [](SceneObject& a_scene) { a_scene.AddChild("Camera").Add<Camera>(); });
    Scenes::Load("Start");
}
