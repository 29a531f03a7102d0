#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Mediation.h"

/// An ad slot that loads and ends as the test says. It shows nothing and takes no input.
class ScriptedAd : public FullScreenAd {
public:
    enum class EEnding {
        WATCHED,        ///< A rewarded ad grants its reward; then it closes.
        CLOSED_EARLY,   ///< It closes with no reward.
        DISPLAY_FAILS,  ///< With `error`, on the next frame.
        BY_HAND,        ///< It stays up until End is called.
    };

    explicit ScriptedAd(std::string a_format) { info.adFormat = std::move(a_format); }

    void Load() override;
    bool IsReady() const override { return bLoaded; }
    void Show() override;

    /// Ends the ad that is up, now.
    void End(EEnding a_ending);
    /// Drops the loaded ad, and fails every load from now on.
    void RunOut() { bFills = bLoaded = false; }

    bool bFills = true;
    double secondsToLoad = 0;
    EEnding ending = EEnding::WATCHED;
    /// Real seconds.
    double secondsOnScreen = 1;
    MediationAdInfo info{.adNetwork = "netA"};
    std::optional<MediationError> error = MediationError{509, "No fill"};

    bool bLoaded = false;
    bool bOnScreen = false;
    int loads = 0, shows = 0;
};

class ScriptedBanner : public BannerAd {
public:
    void Load() override;
    void Show() override { bVisible = true; }
    void Hide() override { bVisible = false; }
    void Destroy() override;

    std::string adUnitId;
    BannerConfig config;
    bool bFills = true;
    bool bVisible = false;
    bool bDestroyed = false;
};

/// By default it starts, and every ad loads, on the next frame.
class ScriptedMediation : public Mediation {
public:
    std::string PlatformName() const override { return "scripted"; }
    void SetConsent(bool a_bHasConsent) override { consent = a_bHasConsent; }
    void Init(std::string_view a_appKey) override;

    std::shared_ptr<FullScreenAd> CreateRewardedAd(std::string_view a_adUnitId) override;
    std::shared_ptr<FullScreenAd> CreateInterstitialAd(std::string_view a_adUnitId) override;
    std::shared_ptr<BannerAd> CreateBannerAd(std::string_view a_adUnitId, const BannerConfig& a_config) override;

    void SetMetaData(std::string_view a_key, std::string_view a_value) override;
    void SetAdaptersDebug(bool a_bEnabled) override;
    void ValidateIntegration() override { debugCalls.emplace_back("validate"); }
    void LaunchTestSuite() override { debugCalls.emplace_back("test suite"); }

    bool IsBannerVisible() const { return !banners.empty() && banners.back()->bVisible; }

    // So many starts, and so many banners, fail before one succeeds.
    int initFailures = 0;
    int bannerFailures = 0;
    double secondsToInit = 0;
    /// The same two serve every run.
    const std::shared_ptr<ScriptedAd> rewarded = std::make_shared<ScriptedAd>("rewarded");
    const std::shared_ptr<ScriptedAd> inter = std::make_shared<ScriptedAd>("interstitial");

    std::optional<bool> consent;
    /// The key of every try.
    std::vector<std::string> inits;
    std::vector<std::shared_ptr<ScriptedBanner>> banners;
    std::vector<std::string> debugCalls;
};
