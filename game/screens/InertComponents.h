#pragma once

#include "platform/Button.h"
#include "platform/SceneObject.h"

// Components that a template may carry, and that have no effect.
namespace Nerin {

/// Listens to the button on its own object.
class SwitchEventButton : public Component {
private:
    void OnCreate() override { Object().Require<Button>().e_onClick.Add(this, &SwitchEventButton::OnButtonClick); }
    void OnButtonClick() {}
};

class Bomb : public Component {
public:
    void Init() {}
};

class ClickSound : public Component {};

}  // namespace Nerin
