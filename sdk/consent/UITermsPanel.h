#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Event.h"

class Button;

namespace Tarvex {

/// Our own terms, which the player can read and accept. There is no way to decline.
class UITermsPanel : public Component {
public:
    Event<> e_onAcceptResult;
    Ref<Button> AcceptButton, PrivacyButton;
    /// Optional. It leads to the same page as the privacy button.
    Ref<Button> TermsButton;
    std::string PrivacyLink;

    virtual void OnAcceptClick();
    virtual void OnPrivacyClick();
    /// Destroys its object.
    virtual void Hide();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace Tarvex
