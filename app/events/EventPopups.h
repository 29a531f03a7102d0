#pragma once

class SceneObject;

/// Each of these makes a template's root one of the event's popups.
namespace Nerin {

void BuildEventIntro(SceneObject& a_root);
void BuildTimeOut(SceneObject& a_root);
void BuildFinish(SceneObject& a_root);
/// Its yes button stays on the map, and its no button leaves.
void BuildLeaveQuestion(SceneObject& a_root);

}  // namespace Nerin
