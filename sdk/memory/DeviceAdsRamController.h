#pragma once

#include "platform/Task.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/memory/DeviceAdsRamChecker.h"
#include "toolkit/core/AManager.h"

namespace Sarnet {

/// Keeps ads off a device that is short of memory. The game asks before each full-screen ad; the banner is hidden and
/// brought back from here, provided that the ads manager is created first.
class DeviceAdsRamController : public Orlix::AManager<DeviceAdsRamController> {
public:
    /// Seconds of game time.
    float m_bannerRamCheckInterval = 5;
    DeviceAdsRamChecker m_ramChecker;

    /// A refusal is reported to analytics.
    static bool HaveEnoughRamForAd(Tarvex::EAdType a_adType);
    static void SendNotEnoughAdRamEvent(Tarvex::EAdType a_adType);

    void CheckBannerForAdRam();

protected:
    bool DontDOnLoad() const override { return true; }
    void Init() override;

private:
    void AdAvailable(const Tarvex::AdInfo& a_ad);
    Task CheckBannerRepeatedly();
    void ApplyBannerVerdict(bool a_bEnoughRam);

    bool m_bBannerHiddenForRam = false;
};

}  // namespace Sarnet
