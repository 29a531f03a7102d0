#pragma once

class SceneObject;

namespace Nerin {

class TutorGame;

/// With its hand, which is as large at any zoom and never takes the pointer.
TutorGame& AddTutorial(SceneObject& a_scene);

}  // namespace Nerin
