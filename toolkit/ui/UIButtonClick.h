#pragma once

#include "platform/Component.h"

class Button;

namespace Orlix {

/// Base of a component that handles the clicks of the button on its own object, for as long as it is enabled.
class UIButtonClick : public Component {
public:
    Ref<Button> MyButton;

protected:
    virtual void OnEnableRoutine();
    virtual void OnDisableRoutine();
    virtual void OnAwakeRoutine();
    virtual void OnButtonClick();

private:
    void OnCreate() final { OnAwakeRoutine(); }
    void OnEnable() final { OnEnableRoutine(); }
    void OnDisable() final { OnDisableRoutine(); }
};

}  // namespace Orlix
