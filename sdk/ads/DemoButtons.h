#pragma once

// Components that show how to ask for an ad. The game uses none of them.

#include <string_view>

#include "platform/Component.h"

class Button;

namespace Tarvex {

/// Asks for an ad when the button of its object is clicked, and keeps the button disabled meanwhile.
class DemoAdButton : public Component {
protected:
    void OnCreate() override;
    virtual void RequestAd() = 0;
    /// Logs the outcome, and lets the button be clicked again.
    void Finish(std::string_view a_outcome);

private:
    void OnClick();

    Ref<Button> m_button;
};

class AdButton : public DemoAdButton {
private:
    void RequestAd() override;
    void OnFinishAds(bool a_bRewarded);
};

class InterstitialButton : public DemoAdButton {
private:
    void RequestAd() override;
    void OnDismissed();
};

/// Marks where a platform with a tracking dialog of its own would show it. This one has none.
class ATTIOSDialogHelper : public Component {};

}  // namespace Tarvex
