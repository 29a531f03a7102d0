/*
 * Runs the mediation service as a chain of events. Init subscribes and starts it, success creates
 * the ads and asks for the first loads, and later loads are started from the ads' own events.
 * Failed starts and failed loads are tried again after a fixed wait through RunAfter. Endings are
 * passed on as events, and the listener decides what they mean. The ad pointers stay null until
 * the service has started, which is why the public methods test them.
 */
#include "sdk/ads/MediationComp.h"

#include "platform/Content.h"
#include "sdk/analytics/AnalyticsManager.h"

namespace Tarvex {
namespace {

constexpr double kInitRetrySeconds = 10;
constexpr double kLoadRetrySeconds = 5;

// Goes through the static entry of the analytics manager, which logs an error and drops the event
// when there is no manager.
void ReportStartUp(const EventParameters& a_result) {
    TarvexAnalytics::AnalyticsManager::CustomEvent(Setting("mediationStartEvent"), a_result);
}

}  // namespace

void MediationComp::Init(const TarvexCustomSettings& a_tarvexSettings) {
    // Stored first, because TryToInit and the steps that create ads read the app key and the unit
    // ids from this copy, also on retries long after Init has returned.
    m_customSettings = a_tarvexSettings;

    Mediation& mediation = Service<Mediation>();
    if (m_debugLogsOn && m_debugTestSuiteOn)
        mediation.SetMetaData("is_test_suite", "enable");
    // The handlers are added before TryToInit, so an answer that comes quickly still finds them.
    // They are added here and not in TryToInit, which runs again after each failure and would add
    // them repeatedly.
    mediation.e_onInitSuccess.Add(this, &MediationComp::OnInitSuccess);
    mediation.e_onInitFailed.Add(this, &MediationComp::OnInitFailed);
    mediation.e_onImpressionData.Add(this, [this](const ImpressionData* a_data) {
        DebugLog("I got ImpressionDataReadyEvent allData: ", a_data ? a_data->ToString() : "");
    });
    mediation.SetAdaptersDebug(m_debugLogsOn);

    TryToInit();
    if (m_debugLogsOn) {
        DebugLog("Trying to call validate integration");
        mediation.ValidateIntegration();
    }
}

bool MediationComp::IsReady(EAdType a_adType) const {
    // A null ad means that the service has not started yet, and counts as not ready. A banner
    // falls through to the last line, where the type test makes it false.
    if (a_adType == EAdType::REWARDED)
        return m_rewardedAd && m_rewardedAd->IsReady();
    return a_adType == EAdType::INTER && m_interstitialAd && m_interstitialAd->IsReady();
}

void MediationComp::ShowRewarded() {
    if (IsReady(EAdType::REWARDED))
        m_rewardedAd->Show();
}

void MediationComp::ShowInter() {
    if (IsReady(EAdType::INTER))
        m_interstitialAd->Show();
}

void MediationComp::ToggleBanner(bool a_show) {
    // Without a banner the call is dropped, not remembered. That is so before the first one is
    // created, when banners are turned off, and in the wait after a failed first load.
    if (m_bannerAd)
        a_show ? m_bannerAd->Show() : m_bannerAd->Hide();
}

void MediationComp::OnDestroy() {
    if (m_bannerAd)
        m_bannerAd->Destroy();
}

// A coroutine: the caller goes on at once, and the step runs on this component after the wait.
// Both parameters are taken by value, so they outlive the call that started it.
Task MediationComp::RunAfter(double a_seconds, Step a_step) {
    co_await Seconds(a_seconds);
    (this->*a_step)();
}

void MediationComp::DebugLog(std::string_view a_line, std::string_view a_detail) const {
    if (m_debugLogsOn)
        Log::Info("[Tarvex] {}{}", a_line, a_detail);
}

void MediationComp::TryToInit() {
    DebugLog("Try to init");
    Service<Mediation>().Init(m_customSettings.mediationAppKey);
}

void MediationComp::OnInitSuccess() {
    DebugLog("I got SdkInitializationCompletedEvent");
    if (m_debugLogsOn && m_debugTestSuiteOn)
        Service<Mediation>().LaunchTestSuite();

    // Both ads must exist before the loads below, since LoadInter and LoadRewarded use their
    // pointers without a test. Creating them also attaches the handlers that receive the result of
    // the load.
    CreateInterstitial();
    CreateRewarded();
    LoadInter();
    LoadRewarded();
    if (m_customSettings.bUseBanners)
        LoadBannerFirstTime();

    ReportStartUp({{"init_success", nullptr}});
}

void MediationComp::OnInitFailed(const MediationError& a_error) {
    Log::Error("[Tarvex] I got SdkInitializationFailedEvent {}: {}", a_error.code, a_error.message);
    // The flag limits the event to the first failure, while the log line and the retry come with
    // each one. Three failures in a row give three error lines, three retries ten seconds apart,
    // and one init_failed event.
    if (!std::exchange(m_sdkFailedToInitSent, true))
        ReportStartUp({{"init_failed", a_error.message}});
    RunAfter(kInitRetrySeconds, &MediationComp::TryToInit);
}

// Attaches the handlers that keep the rewarded cycle going: a failed load is retried after five
// seconds, while a closed ad or a failed display asks for the next one at once.
void MediationComp::CreateRewarded() {
    m_rewardedAd = Service<Mediation>().CreateRewardedAd(m_customSettings.RewardedID);
    FullScreenAd& ad = *m_rewardedAd;

    ad.e_onLoaded.Add(this, [this](const MediationAdInfo& a_info) {
        DebugLog("I got Rewarded_OnAdLoaded ", a_info.ToString());
        m_onAdLoaded.Raise(EAdType::REWARDED);
    });
    ad.e_onLoadFailed.Add(this, [this] {
        DebugLog("I got Rewarded_OnAdLoadFailed");
        RunAfter(kLoadRetrySeconds, &MediationComp::LoadRewarded);
    });
    ad.e_onDisplayed.Add(this, [this](const MediationAdInfo& a_info) {
        DebugLog("I got Rewarded_OnAdDisplayed With AdInfo ", a_info.ToString());
    });
    ad.e_onDisplayFailed.Add(this, [this](const MediationAdInfo* a_info, const MediationError* a_error) {
        DebugLog("I got Rewarded_OnAdDisplayFailed ", a_error ? a_error->message : "");
        // The error goes out before the ending, so a listener can still tie it to the request that
        // the ending completes.
        e_onDisplayAdError.Raise(a_info, a_error, EAdType::REWARDED);
        e_onFinishAds.Raise(false);
        LoadRewarded();
    });
    ad.e_onRewarded.Add(this, [this](const MediationAdInfo& a_info) {
        DebugLog("I got Rewarded_OnAdRewarded ", a_info.ToString());
        // No load here, because the ad is still to close, and e_onClosed asks for the next one. An
        // ad that is watched and then closed therefore raises true and then false, and a listener
        // must let the first of them decide.
        e_onFinishAds.Raise(true);
    });
    ad.e_onClosed.Add(this, [this](const MediationAdInfo& a_info) {
        DebugLog("I got Rewarded_OnAdClosed ", a_info.ToString());
        e_onFinishAds.Raise(false);
        LoadRewarded();
    });
}

void MediationComp::CreateInterstitial() {
    m_interstitialAd = Service<Mediation>().CreateInterstitialAd(m_customSettings.InterstitialID);
    FullScreenAd& ad = *m_interstitialAd;

    ad.e_onLoaded.Add(this, [this](const MediationAdInfo& a_info) {
        DebugLog("I got Interstitial_OnAdReadyEvent With AdInfo ", a_info.ToString());
        m_onAdLoaded.Raise(EAdType::INTER);
    });
    ad.e_onLoadFailed.Add(this, [this](const MediationError& a_error) {
        DebugLog("I got Interstitial_OnAdLoadFailed With Error ", a_error.ToString());
        RunAfter(kLoadRetrySeconds, &MediationComp::LoadInter);
    });
    ad.e_onDisplayed.Add(this, [this](const MediationAdInfo& a_info) {
        DebugLog("I got Interstitial_OnAdDisplayed ", a_info.ToString());
    });
    // What becomes of an interstitial that failed to display is left to the service.
    ad.e_onDisplayFailed.Add(this, [this](const MediationAdInfo* a_info, const MediationError* a_error) {
        DebugLog("I got Interstitial_OnAdDisplayFailedEvent With Error ", a_error ? a_error->ToString() : "");
        e_onDisplayAdError.Raise(a_info, a_error, EAdType::INTER);
        // A failed display raises the same event as a closed ad, so whoever waits for the
        // interstitial to end is released either way.
        e_onInterDismissed.Raise();
    });
    ad.e_onClosed.Add(this, [this](const MediationAdInfo& a_info) {
        DebugLog("I got Interstitial_OnAdClosedEvent ", a_info.ToString());
        e_onInterDismissed.Raise();
        LoadInter();
    });
}

void MediationComp::LoadRewarded() {
    m_rewardedAd->Load();
    DebugLog("I called LoadRewarded");
}

void MediationComp::LoadInter() {
    m_interstitialAd->Load();
    DebugLog("I called LoadInter");
}

// Also the retry step of OnBannerLoadFailed, so it builds a new banner each time it runs. The
// banner shows itself once loaded, and only the top position keeps clear of the safe area.
void MediationComp::LoadBannerFirstTime() {
    const bool bTop = m_customSettings.useTopBannerPosition;
    const BannerConfig config{
        .adaptiveWidth = BannerConfig::kFullWidth,
        .position = bTop ? BannerConfig::EPosition::TOP_CENTER : BannerConfig::EPosition::BOTTOM_CENTER,
        .bDisplayOnLoad = true,
        .bRespectSafeArea = bTop,
    };
    m_bannerAd = Service<Mediation>().CreateBannerAd(m_customSettings.BannerID, config);
    m_bannerAd->e_onLoaded.Add(this, [this](const MediationAdInfo& a_info) {
        DebugLog("I got BannerOnAdLoadedEvent With AdInfo ", a_info.ToString());
        // From here on OnBannerLoadFailed leaves the banner alone, so a later failed refresh does
        // not destroy one that has already been shown.
        m_isBannerLoadedOnce = true;
        m_onBannerAdLoaded.Raise(a_info);
    });
    m_bannerAd->e_onLoadFailed.Add(this, &MediationComp::OnBannerLoadFailed);
    m_bannerAd->Load();
}

void MediationComp::OnBannerLoadFailed(const MediationError& a_error) {
    DebugLog("I got BannerOnAdLoadFailedEvent With AdInfo ", a_error.ToString());
    if (m_isBannerLoadedOnce || !m_bannerAd)
        return;

    // The pointer is cleared before Destroy, so ToggleBanner and a repeated failure find no banner
    // during the wait, and only one retry is pending.
    std::exchange(m_bannerAd, nullptr)->Destroy();
    RunAfter(kLoadRetrySeconds, &MediationComp::LoadBannerFirstTime);
    Log::Info("[Tarvex] I try to load banner again");
}

}  // namespace Tarvex
