/*
 * Connects the panel's buttons: accepting raises e_onAcceptResult and closes the panel, while the
 * other buttons open PrivacyLink unless it is empty.
 */
#include "sdk/consent/UITermsPanel.h"

#include "platform/Button.h"
#include "platform/Device.h"
#include "platform/SceneObject.h"

namespace Tarvex {

void UITermsPanel::OnCreate() {
    AcceptButton->e_onClick.Add(this, &UITermsPanel::OnAcceptClick);
    PrivacyButton->e_onClick.Add(this, &UITermsPanel::OnPrivacyClick);
    if (TermsButton)
        TermsButton->e_onClick.Add(this, &UITermsPanel::OnPrivacyClick);
}

void UITermsPanel::OnFirstFrame() {
    Object().SetAsLastSibling();
}

void UITermsPanel::OnAcceptClick() {
    // Raised before Hide, so the listeners run before the panel's object is told to destroy
    // itself.
    e_onAcceptResult.Raise();
    Hide();
}

void UITermsPanel::OnPrivacyClick() {
    if (!PrivacyLink.empty())
        Service<Device>().OpenUrl(PrivacyLink, {});
}

void UITermsPanel::Hide() {
    Object().Destroy();
}

}  // namespace Tarvex
