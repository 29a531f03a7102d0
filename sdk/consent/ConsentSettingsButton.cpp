/*
 * Connects the button on its own object to the ads manager's consent flow, and checks at each
 * enabling, not just once, whether the object may stay active.
 */
#include "sdk/consent/ConsentSettingsButton.h"

#include "platform/Button.h"
#include "platform/SceneObject.h"
#include "sdk/ads/AdsManager.h"

namespace Tarvex {

void ConsentSettingsButton::OnCreate() {
    m_button = Object().Require<Button>();
    m_button->e_onClick.Add(this, &ConsentSettingsButton::OnConsentButtonClick);
}

void ConsentSettingsButton::OnEnable() {
    if (!AdsManager::IsGDPR())
        Object().SetActive(false);
}

void ConsentSettingsButton::OnConsentButtonClick() {
    AdsManager::ShowCMPFlow();
}

}  // namespace Tarvex
