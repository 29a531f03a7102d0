#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/PerApp.h"
#include "sdk/Singleton.h"
#include "sdk/ads/ICDData.h"
#include "sdk/ads/TarvexCustomSettings.h"

struct MediationAdInfo;
struct MediationError;

namespace Tarvex {

class MediationComp;
class TermsAndPrivacyPolicyFlow;
struct AdInfo;

/// The one place through which the game shows ads. It shares its object with a MediationComp and a
/// TermsAndPrivacyPolicyFlow, survives scene loads, and starts nothing before the consent gate has been passed.
/// The static operations are safe without a manager. One that `Instance` makes lacks its companions, and so never
/// becomes ready.
class AdsManager : public Singleton<AdsManager> {
public:
    static constexpr std::string_view kObjectName = "AdsManager";
    static constexpr std::string_view kNotCreatedError = "[Tarvex] AdsManager wasn't created yet!";

    enum class EAdType { REWARDED = 0, INTER = 1, BANNER = 2 };
    /// After OK the callback follows. Any other answer changes nothing, and ERROR means that there is no manager.
    enum class EResultCode { OK = 0, NOT_LOADED = 1, ON_COOLDOWN = 3, ERROR = 4 };

    static constexpr std::string_view SETTINGS_FILE_NAME = "TarvexCustomSettings";

    static inline PerApp<Event<>> e_onAdsManagerInitialized;
    static inline PerApp<Event<EAdType>> e_onNewAdLoaded;
    /// With the placement. Either record may be null. The ad's e_onAdShown follows.
    static inline PerApp<Event<const MediationAdInfo*, const MediationError*, EAdType, const std::string&>>
        e_onAdDisplayError;
    /// An ad has ended, however it went.
    static inline PerApp<Event<const AdInfo&>> e_onAdShown;
    /// An ad is about to be shown, or a connectivity check finished while it was on screen.
    static inline PerApp<Event<const AdInfo&>> e_onAdAvailable;
    static inline PerApp<Event<const AdInfo&>> e_onAdStarted;
    static inline PerApp<Event<>> e_onBannerShown;

    bool m_initializeOnStart = true;
    bool m_debugLogsOn = false;
    /// The live cooldown rules. The authored ones hold until a record has been saved.
    ICDData m_icd;

    /// The consent gate has been passed and start-up has finished.
    static bool Ready();

    /// The callback hears whether the reward was earned. It is dropped if a_gameObjectRef is destroyed first.
    static EResultCode ShowRewarded(Ref<SceneObject> a_gameObjectRef, Callback<bool> a_onFinishAds,
                                    std::string_view a_placement);
    /// Subject to the cooldown rules. The callback always hears true, even when the ad failed to display.
    static EResultCode ShowInter(Ref<SceneObject> a_gameObjectRef, Callback<bool> a_onAdDismissed,
                                 std::string_view a_placement);
    static EResultCode ShowInter(std::string_view a_placement);
    /// An interstitial whatever the cooldown rules say.
    static EResultCode ShowInterForced(Ref<SceneObject> a_gameObjectRef, Callback<bool> a_onAdDismissed,
                                       std::string_view a_placement);
    /// When no rewarded ad is loaded, a forced interstitial stands in under the placement plus "_i".
    static bool ShowRewardedWithSubstitution(Ref<SceneObject> a_gameObjectRef, Callback<bool> a_callback,
                                             std::string_view a_placement);
    /// When no interstitial is loaded, a rewarded ad stands in under the placement plus "_r".
    static bool ShowInterWithSubstitution(Ref<SceneObject> a_gameObjectRef, Callback<bool> a_callback,
                                          std::string_view a_placement);
    /// a_checkConditionsMet holds an interstitial to the cooldown rules too. Never true of a banner.
    static bool HasLoadedAd(EAdType a_adType, bool a_checkConditionsMet);

    static void ToggleBanner(bool a_show);
    static bool CanShowBanner();

    // The cooldowns, in seconds.
    static int GetCooldownBetweenInters();
    static int GetSessionCooldown();
    /// Negative once it is over, and -1 without a manager.
    static float CooldownLeft();
    static void RestartInterstitialCooldown();
    void UpdateICDData(const std::optional<ICDData>& a_data);
    void SetTutorialComplete(bool a_flag);

    /// Whether the player must be offered privacy options.
    static bool IsGDPR();
    /// Opens the privacy options, once ready.
    static void ShowCMPFlow();

    static TarvexCustomSettings LoadTarvexCustomSettings();

    /// The result of the last connectivity check.
    bool HasInternet() const { return m_hasInternet; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFocus(bool a_bFocused) override;

private:
    static AdsManager* FindOrComplain();

    void OnTermsFlowResult(bool a_hasConsent);
    void OnPrivacyOptionsFormDismissed(const std::optional<std::string>& a_error);
    void InitInternal();

    EResultCode TryShow(EAdType a_adType, Ref<SceneObject> a_instigator, Callback<bool> a_callback,
                        std::string_view a_placement);
    void ShowAdInner(EAdType a_adType, std::string_view a_placement);
    void OnFinishAds(bool a_isFinished);
    void OnInterDismissed();
    void OnDisplayAdError(const MediationAdInfo* a_adInfo, const MediationError* a_error, EAdType a_adType);
    void AnswerInstigator(bool a_result);

    void CheckConnection();
    void OnConnectionChecked(bool a_hasInternet);

    bool m_hasInternet = true;
    bool m_ready = false;
    Ref<TermsAndPrivacyPolicyFlow> m_termsFlow;
    TarvexCustomSettings m_tarvexSettings;
    Ref<MediationComp> m_mediationComp;
    std::shared_ptr<AdInfo> m_currentAdInfo;
    /// The game time at which the last ad ended.
    float m_lastInterShown = 0;
    Ref<SceneObject> m_adsInstigatorObj;
    Callback<bool> m_callbackPending;
};

using EAdType = AdsManager::EAdType;
using EResultCode = AdsManager::EResultCode;

/// The ad that an event of the ads manager is about.
struct AdInfo {
    std::string Placement;
    EAdType AdType = EAdType::REWARDED;
    bool HasInternet = true;
    /// "available", "watched", "canceled" or "not_available".
    std::string Availability;
};

/// "rewarded", "inter" or "banner", as the names of analytics events have it.
std::string_view AdTypeName(EAdType a_adType);

}  // namespace Tarvex
