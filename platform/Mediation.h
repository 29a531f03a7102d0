#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Event.h"
#include "platform/Service.h"

/// Which ad a notification is about.
struct MediationAdInfo {
    std::string adUnitId, adFormat, adNetwork;

    std::string ToString() const;
};

struct MediationError {
    int code = 0;
    std::string message;

    std::string ToString() const;
};

/// What one showing of an ad earned.
struct ImpressionData {
    static constexpr std::string_view kCurrency = "USD";

    /// Absent when the network does not tell.
    std::optional<double> revenue;
    std::string country, adNetwork, adFormat, adUnitId, adUnitName;

    bool IsPaid() const { return revenue.value_or(0) > 0; }
    std::string ToString() const;
};

/// A slot for one rewarded or interstitial ad at a time. Showing uses the loaded ad up.
class FullScreenAd : public Tracked {
public:
    virtual ~FullScreenAd() = default;

    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    virtual void Show() = 0;

    Event<const MediationAdInfo&> e_onLoaded, e_onDisplayed, e_onClosed;
    /// Rewarded ads only, and before they close.
    Event<const MediationAdInfo&> e_onRewarded;
    Event<const MediationError&> e_onLoadFailed;
    /// Either record may be null.
    Event<const MediationAdInfo*, const MediationError*> e_onDisplayFailed;
};

struct BannerConfig {
    enum class EPosition { TOP_CENTER, BOTTOM_CENTER };
    static constexpr int kFullWidth = -1;

    /// The service chooses the height that suits this width.
    int adaptiveWidth = kFullWidth;
    EPosition position = EPosition::BOTTOM_CENTER;
    bool bDisplayOnLoad = true;
    bool bRespectSafeArea = false;
};

class BannerAd : public Tracked {
public:
    virtual ~BannerAd() = default;

    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Takes it off the screen for good. Safe inside its own notifications, as is letting go of it there.
    virtual void Destroy() = 0;

    Event<const MediationAdInfo&> e_onLoaded;
    Event<const MediationError&> e_onLoadFailed;
};

/// The service that fills the game's ad slots. No notification is raised inside the call that asked for it.
class Mediation : public PlatformService {
public:
    /// What revenue reports call this service.
    virtual std::string PlatformName() const = 0;

    virtual void SetConsent(bool a_bHasConsent) = 0;
    /// Answered by e_onInitSuccess or e_onInitFailed. It may be called again after a failure.
    virtual void Init(std::string_view a_appKey) = 0;

    virtual std::shared_ptr<FullScreenAd> CreateRewardedAd(std::string_view a_adUnitId) = 0;
    virtual std::shared_ptr<FullScreenAd> CreateInterstitialAd(std::string_view a_adUnitId) = 0;
    virtual std::shared_ptr<BannerAd> CreateBannerAd(std::string_view a_adUnitId, const BannerConfig& a_config) = 0;

    // Aids for whoever integrates a vendor. A service that has none ignores them.
    virtual void SetMetaData(std::string_view /*a_key*/, std::string_view /*a_value*/) {}
    virtual void SetAdaptersDebug(bool /*a_bEnabled*/) {}
    virtual void ValidateIntegration() {}
    virtual void LaunchTestSuite() {}

    Event<> e_onInitSuccess;
    Event<const MediationError&> e_onInitFailed;
    /// The data may be null.
    Event<const ImpressionData*> e_onImpressionData;
};
