#pragma once

#include <memory>

#include "platform/Mediation.h"
#include "platform/Task.h"
#include "sdk/ads/AdsManager.h"

namespace Tarvex {

/// Owns the mediation service for the ads manager: starts it, keeps one ad of each kind loaded, and retries whatever
/// fails. It knows nothing of placements, callbacks or cooldowns.
class MediationComp : public Component {
public:
    bool m_debugLogsOn = false;
    /// Together with m_debugLogsOn, opens the service's test suite.
    bool m_debugTestSuiteOn = false;

    /// True when a rewarded ad grants its reward; false when it closes, even after that, or fails to display.
    Event<bool> e_onFinishAds;
    /// Either record may be null. The ad's ending follows.
    Event<const MediationAdInfo*, const MediationError*, EAdType> e_onDisplayAdError;
    /// An interstitial closed, or failed to display.
    Event<> e_onInterDismissed;
    Event<EAdType> m_onAdLoaded;
    Event<const MediationAdInfo&> m_onBannerAdLoaded;

    /// Once, after the consent gate.
    void Init(const TarvexCustomSettings& a_tarvexSettings);

    /// Never true of a banner.
    bool IsReady(EAdType a_adType) const;
    // Each does nothing while there is no such ad to show.
    void ShowRewarded();
    void ShowInter();
    void ToggleBanner(bool a_show);

protected:
    void OnDestroy() override;

private:
    using Step = void (MediationComp::*)();

    Task RunAfter(double a_seconds, Step a_step);
    void DebugLog(std::string_view a_line, std::string_view a_detail = {}) const;

    void TryToInit();
    void OnInitSuccess();
    void OnInitFailed(const MediationError& a_error);
    void CreateRewarded();
    void CreateInterstitial();
    void LoadRewarded();
    void LoadInter();
    void LoadBannerFirstTime();
    void OnBannerLoadFailed(const MediationError& a_error);

    TarvexCustomSettings m_customSettings;
    bool m_isBannerLoadedOnce = false;
    bool m_sdkFailedToInitSent = false;
    std::shared_ptr<FullScreenAd> m_rewardedAd, m_interstitialAd;
    std::shared_ptr<BannerAd> m_bannerAd;
};

}  // namespace Tarvex
