#pragma once

#include "platform/Component.h"

class Button;

namespace Tarvex {

/// Makes the button of its object reopen the privacy options. Where those are not required it deactivates the object.
class ConsentSettingsButton : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnConsentButtonClick();

    Ref<Button> m_button;
};

}  // namespace Tarvex
