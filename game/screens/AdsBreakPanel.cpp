/*
 * Runs one ads break as a coroutine: the bar fills, the interstitial is requested, and a
 * successful finish has GameController pay the reward.
 */
#include "game/screens/AdsBreakPanel.h"

#include "game/flow/Constants.h"
#include "game/flow/GameController.h"
#include "platform/SceneObject.h"
#include "platform/Slider.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/memory/DeviceAdsRamController.h"

namespace Nerin {

Task AdsBreakPanel::Init() {
    // Checked before the panel is activated, so a device short of memory sees no bar.
    if (!Sarnet::DeviceAdsRamController::HaveEnoughRamForAd(Tarvex::EAdType::INTER))
        co_return;

    Object().SetActive(true);
    m_breakSlider->SetValue(0);
    m_sliderTween = TweenValue(m_breakSlider, 1, m_timeToFillingSlider).SetEase(EEase::LINEAR);
    // As long as the tween, so the ad is requested when the bar is full.
    co_await Seconds(m_timeToFillingSlider);

    Tarvex::AdsManager::ShowInter(Object(), Bind(this, &AdsBreakPanel::OnFinishAds), Constants::Ads::AD_BREAK);
    Object().SetActive(false);  // The ad covers the screen from here on.
}

void AdsBreakPanel::OnFinishAds(bool a_bSuccess) {
    if (a_bSuccess)
        GameController::I().GiveRewardAfterInter();
}

}  // namespace Nerin
