/*
 * Turns a click into an ad request and the ad's ending into a log line. OnCreate binds the click,
 * OnClick locks the button and calls the subclass's RequestAd, and the callback bound there ends
 * in Finish, which unlocks it. The callbacks arrive later, so the button stays locked while the ad
 * is on screen.
 */
#include "sdk/ads/DemoButtons.h"

#include "platform/Button.h"
#include "platform/SceneObject.h"
#include "sdk/ads/AdsManager.h"

namespace Tarvex {
namespace {
constexpr std::string_view kNotLoaded = "Ad has not been loaded yet";
}

void DemoAdButton::OnCreate() {
    m_button = Object().Get<Button>();
    if (m_button)
        m_button->e_onClick.Add(this, &DemoAdButton::OnClick);
    else
        Log::Error("[Tarvex] Please add a Button component!");
}

void DemoAdButton::OnClick() {
    // Locked before the request, because RequestAd may call Finish at once, as when no ad is
    // loaded. In the reverse order that unlocking would be undone here.
    m_button->SetInteractable(false);
    RequestAd();
}

void DemoAdButton::Finish(std::string_view a_outcome) {
    Log::Info("[Tarvex] {}", a_outcome);
    m_button->SetInteractable(true);
}

void AdButton::RequestAd() {
    // Every result but OK is reported as not loaded.
    if (AdsManager::ShowRewarded(Object(), Bind(this, &AdButton::OnFinishAds), "revive_hero") != EResultCode::OK)
        Finish(kNotLoaded);
}

void AdButton::OnFinishAds(bool a_bRewarded) {
    Finish(a_bRewarded ? "Give reward to user!" : "User closed rewarded ad before it was finished");
}

void InterstitialButton::RequestAd() {
    switch (AdsManager::ShowInter(Object(), Bind(this, &InterstitialButton::OnDismissed), "inter_placement")) {
        case EResultCode::OK:
            Log::Info("[Tarvex] Inter was shown");
            break;
        case EResultCode::NOT_LOADED:
            Finish(kNotLoaded);
            break;
        case EResultCode::ON_COOLDOWN:
            Finish(fmt::format("Cooldown for ad has not finished! Can show inter in {} seconds",
                               AdsManager::CooldownLeft()));
            break;
        case EResultCode::ERROR:
            break;
    }
}

void InterstitialButton::OnDismissed() {
    Finish("User dismissed the interstitial ad");
}

}  // namespace Tarvex
