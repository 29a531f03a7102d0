/*
 * Applies the memory rule to ads in two ways. Callers ask through the static HaveEnoughRamForAd,
 * which also reports a refusal. The banner is checked whenever one becomes available and again on
 * a repeating timer; both paths end in ApplyBannerVerdict, which toggles it and remembers whether
 * it was hidden for memory.
 */
#include "sdk/memory/DeviceAdsRamController.h"

#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/memory/DeviceMemoryProvider.h"

namespace Sarnet {

using Tarvex::AdsManager;
using Tarvex::EAdType;

bool DeviceAdsRamController::HaveEnoughRamForAd(EAdType a_adType) {
    const bool bEnough = I().m_ramChecker.HaveEnoughRamForAd();
    if (!bEnough)
        SendNotEnoughAdRamEvent(a_adType);
    return bEnough;
}

void DeviceAdsRamController::SendNotEnoughAdRamEvent(EAdType a_adType) {
    TarvexAnalytics::AnalyticsManager::CustomEvent(
        fmt::format("not_enough_ram_{}", Tarvex::AdTypeName(a_adType)),
        {{"freeRam", DeviceMemoryProvider::GetAvailableRamMb()}, {"totalRam", DeviceMemoryProvider::GetTotalRamMb()}});
}

void DeviceAdsRamController::Init() {
    if (!AdsManager::Exist())
        return;
    AdsManager::e_onAdAvailable->Add(this, &DeviceAdsRamController::AdAvailable);
    CheckBannerRepeatedly();
}

void DeviceAdsRamController::AdAvailable(const Tarvex::AdInfo& a_ad) {
    if (a_ad.AdType == EAdType::BANNER)
        CheckBannerForAdRam();
}

void DeviceAdsRamController::CheckBannerForAdRam() {
    const bool bEnough = m_ramChecker.HaveEnoughRamForAd();
    // Only this check reports a banner refusal. The timer stays silent, so a long shortage does
    // not send an event at every interval.
    if (!bEnough && AdsManager::CanShowBanner())
        SendNotEnoughAdRamEvent(EAdType::BANNER);
    ApplyBannerVerdict(bEnough);
}

Task DeviceAdsRamController::CheckBannerRepeatedly() {
    while (true) {
        co_await Seconds(m_bannerRamCheckInterval);
        ApplyBannerVerdict(m_ramChecker.HaveEnoughRamForAd());
    }
}

void DeviceAdsRamController::ApplyBannerVerdict(bool a_bEnoughRam) {
    // Returning here also leaves the flag as it was, so a banner hidden for memory can still be
    // restored once banners may be shown again.
    if (!AdsManager::CanShowBanner())
        return;
    // It is hidden at every refusal, since the game shows it anew with each scene. Only our own hiding is undone.
    if (!a_bEnoughRam || m_bBannerHiddenForRam)
        AdsManager::ToggleBanner(a_bEnoughRam);
    // The verdicts refused, refused, enough, enough thus hide, hide, show and then leave the
    // banner alone.
    m_bBannerHiddenForRam = !a_bEnoughRam;
}

}  // namespace Sarnet
