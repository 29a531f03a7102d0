#pragma once

class SceneObject;

namespace Nerin {

/// Adds to the start-up scene the ads manager with its consent flow and terms panel, the analytics manager and the
/// memory guard. All of them outlast the scene.
void AddSdkObjects(SceneObject& a_scene);

/// Adds, for a column or a row, the button that reopens the privacy options. It hides itself where none are required.
SceneObject& AddConsentSettingsButton(SceneObject& a_parent);

}  // namespace Nerin
