#pragma once

class SceneObject;

namespace Nerin {

class GameController;

/// Builds the game scene's screens and its fade overlay, and gives the controller its gameUI and its rate-us prompt.
void AddHud(SceneObject& a_scene, GameController& a_controller);

/// Registers the templates that the screens make on demand. Once, at boot.
void RegisterHudTemplates();

}  // namespace Nerin
