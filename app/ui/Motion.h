#pragma once

#include "toolkit/ui/UIShowHideElement.h"

/// Ways for a widget to move. All go on while the game is paused.
namespace Nerin::Ui {

/// Moves a placed rectangle away by that much, and has it slide back when it is shown. Hiding leaves it active.
Orlix::UIShowHideElement& SlideIn(SceneObject& a_object, Vec2 a_away);

/// Swells and shrinks its object, to catch the eye.
class Pulse : public Component {
public:
    float m_swell = 0.14f;
    float m_period = 1.2f;

private:
    void OnFrame() override;
};

/// Turns its object clockwise.
class Spin : public Component {
public:
    float m_degreesPerSecond = 14;

private:
    void OnFrame() override;
};

}  // namespace Nerin::Ui
