/*
 * Runs the game's ads from consent to the end of each ad. The first frame starts the consent flow,
 * and its answer leads to InitInternal, which restores the cooldown rules, connects the
 * mediation's events and sets m_ready. Requests that pass their checks meet in TryShow, which
 * fills a single slot: the ad's record, its instigator and its callback. The mediation's ending
 * events empty that slot, answer the instigator and restart the cooldown. Interstitials are judged
 * by m_icd together with m_lastInterShown, and the rules are saved when the app loses focus.
 */
#include "sdk/ads/AdsManager.h"

#include <algorithm>

#include "platform/Consent.h"
#include "platform/Content.h"
#include "platform/Device.h"
#include "platform/Mediation.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Web.h"
#include "sdk/ads/AFAttributionSetup.h"
#include "sdk/ads/MediationComp.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/analytics/ImpressionsAnalyticsComp.h"
#include "sdk/consent/TermsAndPrivacyPolicyFlow.h"
#include "toolkit/core/StoredMoment.h"

namespace Tarvex {
namespace {

using TarvexAnalytics::AnalyticsManager;

constexpr float kConnectionTimeoutSeconds = 3;

float GameTime() {
    return static_cast<float>(Time::Now());
}

// Both the consent flow and the privacy options form end here, so that the mediation and the
// impression analytics work from the same answer.
void PassOnConsent(bool a_hasConsent) {
    Service<Mediation>().SetConsent(a_hasConsent);
    TarvexAnalytics::ImpressionsAnalyticsComp::SetConsentValues(a_hasConsent);
}

using ShowAd = EResultCode (*)(Ref<SceneObject>, Callback<bool>, std::string_view);

/// The stand-in is asked, under the placement with the suffix, only when the first kind has no ad loaded.
bool ShowWithStandIn(ShowAd a_first, ShowAd a_standIn, std::string_view a_suffix, Ref<SceneObject> a_instigator,
                     const Callback<bool>& a_callback, std::string_view a_placement) {
    // Refused at once, since AnswerInstigator would drop the callback of a request without an
    // instigator.
    if (!a_instigator)
        return false;
    EResultCode result = a_first(a_instigator, a_callback, a_placement);
    if (result == EResultCode::NOT_LOADED)
        result = a_standIn(a_instigator, a_callback, fmt::format("{}{}", a_placement, a_suffix));
    return result == EResultCode::OK;
}

}  // namespace

std::string_view AdTypeName(EAdType a_adType) {
    switch (a_adType) {
        case EAdType::REWARDED:
            return "rewarded";
        case EAdType::INTER:
            return "inter";
        case EAdType::BANNER:
            return "banner";
    }
    return {};
}

// The singleton

AdsManager* AdsManager::FindOrComplain() {
    // Unlike Instance, this makes no manager when there is none: it logs and returns null.
    if (!Exist())
        Log::Error("[Tarvex] Ads Manager doesn't exist!");
    return Find();
}

bool AdsManager::Ready() {
    // Exist comes first because Instance would create a manager just to answer the question.
    return Exist() && Instance().m_ready;
}

void AdsManager::OnCreate() {
    if (!Claim("[Tarvex] Two AdsManagers at the same time!"))
        return;
    m_mediationComp = Object().Get<MediationComp>();
}

// Start-up and consent

void AdsManager::OnFirstFrame() {
    if (!m_initializeOnStart)
        return;

    m_termsFlow = Object().Get<TermsAndPrivacyPolicyFlow>();
    if (!m_termsFlow || !m_mediationComp) {
        Log::Error("[Tarvex] AdsManager cannot start without its consent flow and its mediation wrapper");
        return;
    }
    // Subscribed before the flow starts, so that an answer given within StartFlow itself is not
    // missed.
    m_termsFlow->e_onTermsAccepted.Add(this, &AdsManager::OnTermsFlowResult);
    m_termsFlow->StartFlow();
}

void AdsManager::OnTermsFlowResult(bool a_hasConsent) {
    if (m_debugLogsOn)
        Log::Warning("ON TERMS AND ATT FLOW RESULT: {}", a_hasConsent ? "True" : "False");

    // The mediation must have the player's answer before InitInternal initialises it. A refusal is
    // passed on in the same way and does not stop the start-up.
    PassOnConsent(a_hasConsent);
    InitInternal();

    if (!AnalyticsManager::Exist())
        Log::Error("[Tarvex] Error in initializing Analytics! It doesn't exist on Scene!");
    else if (AnalyticsManager::Instance().m_useAutoInit)
        AnalyticsManager::Instance().Init();
}

void AdsManager::InitInternal() {
    Log::Info("[Tarvex] Init internal");

    if (const std::optional<ICDData> saved = AFAttributionSetup::ICD_SAVED()) {
        m_icd = *saved;
        // A campaign sets it at most that far after the install, which was no later than now. The next save keeps it.
        m_icd.generalStart = Orlix::BoundStoredMoment(
            fmt::format("{}.generalStart", AFAttributionSetup::AF_ICD_DATA_SAVEKEY), m_icd.generalStart,
            TimeSpan::FromSeconds(AFAttributionSetup::kLatestGeneralStartSeconds));
    } else {
        // With no usable record the authored rules stand, and the whole general cooldown is still
        // to be played.
        m_icd.generalCooldownPlaytimeRemained = static_cast<float>(m_icd.cooldownGeneral);
    }
    // As though an ad had ended just so long ago that the two cooldowns run out together.
    m_lastInterShown = static_cast<float>(int64_t{m_icd.cooldownSession} - m_icd.cooldownBetween);

    m_tarvexSettings = LoadTarvexCustomSettings();
    // Not null when the flow started: OnFirstFrame subscribes to the flow only after finding both
    // companions.
    MediationComp& mediation = *m_mediationComp;
    mediation.Init(m_tarvexSettings);
    mediation.e_onFinishAds.Add(this, &AdsManager::OnFinishAds);
    mediation.m_onAdLoaded.Add(this, [](EAdType a_adType) { e_onNewAdLoaded->Raise(a_adType); });
    mediation.e_onInterDismissed.Add(this, &AdsManager::OnInterDismissed);
    mediation.e_onDisplayAdError.Add(this, &AdsManager::OnDisplayAdError);
    mediation.m_onBannerAdLoaded.Add(this, [] { e_onBannerShown->Raise(); });

    // Set before the event, so that a listener which asks Ready or opens the privacy options gets
    // through.
    m_ready = true;
    e_onAdsManagerInitialized->Raise();
}

TarvexCustomSettings AdsManager::LoadTarvexCustomSettings() {
    return Service<Content>().Setting<TarvexCustomSettings>(SETTINGS_FILE_NAME);
}

bool AdsManager::IsGDPR() {
    const EPrivacyOptionsRequirement requirement = Service<Consent>().PrivacyOptionsRequirement();
    Log::Warning("[Tarvex] privacy options: {}", EnumName(requirement));
    // Any answer other than REQUIRED counts as no.
    return requirement == EPrivacyOptionsRequirement::REQUIRED;
}

void AdsManager::ShowCMPFlow() {
    if (Ready())
        Service<Consent>().ShowPrivacyOptionsForm(Bind(&Instance(), &AdsManager::OnPrivacyOptionsFormDismissed));
}

void AdsManager::OnPrivacyOptionsFormDismissed(const std::optional<std::string>& a_error) {
    // After an error the consent passed on earlier stays in force; otherwise the choice is read
    // afresh from the service.
    if (a_error)
        Log::Error("OnPrivacyOptionsFormDissmissed error: {}", *a_error);
    else
        PassOnConsent(!Service<Consent>().HasDeclined());
}

// Requests

EResultCode AdsManager::ShowRewarded(Ref<SceneObject> a_gameObjectRef, Callback<bool> a_onFinishAds,
                                     std::string_view a_placement) {
    AdsManager* manager = FindOrComplain();
    if (!manager)
        return EResultCode::ERROR;

    const EResultCode result = manager->TryShow(EAdType::REWARDED, a_gameObjectRef, a_onFinishAds, a_placement);
    // A missing ad may be due to the network, so the connection is checked. The caller gets
    // NOT_LOADED without waiting for a web request to be answered.
    if (result == EResultCode::NOT_LOADED)
        manager->CheckConnection();
    return result;
}

EResultCode AdsManager::ShowInter(Ref<SceneObject> a_gameObjectRef, Callback<bool> a_onAdDismissed,
                                  std::string_view a_placement) {
    AdsManager* manager = FindOrComplain();
    if (!manager)
        return EResultCode::ERROR;
    // Judged before looking for a loaded ad, so ON_COOLDOWN may also mean that none is loaded.
    if (!manager->m_icd.IsShowConditionsMet(manager->m_lastInterShown))
        return EResultCode::ON_COOLDOWN;
    return manager->TryShow(EAdType::INTER, a_gameObjectRef, a_onAdDismissed, a_placement);
}

EResultCode AdsManager::ShowInter(std::string_view a_placement) {
    // With no instigator, AnswerInstigator logs a warning at the end and never calls the null
    // callback.
    return ShowInter(nullptr, nullptr, a_placement);
}

EResultCode AdsManager::ShowInterForced(Ref<SceneObject> a_gameObjectRef, Callback<bool> a_onAdDismissed,
                                        std::string_view a_placement) {
    if (!Exist())
        return EResultCode::ERROR;
    return Instance().TryShow(EAdType::INTER, a_gameObjectRef, a_onAdDismissed, a_placement);
}

bool AdsManager::ShowRewardedWithSubstitution(Ref<SceneObject> a_gameObjectRef, Callback<bool> a_callback,
                                              std::string_view a_placement) {
    return ShowWithStandIn(&ShowRewarded, &ShowInterForced, "_i", std::move(a_gameObjectRef), a_callback, a_placement);
}

bool AdsManager::ShowInterWithSubstitution(Ref<SceneObject> a_gameObjectRef, Callback<bool> a_callback,
                                           std::string_view a_placement) {
    // ShowInter is overloaded; the ShowAd parameter type selects the form with three arguments. An
    // interstitial held back by its cooldown gives false here, without trying a rewarded ad.
    return ShowWithStandIn(&ShowInter, &ShowRewarded, "_r", std::move(a_gameObjectRef), a_callback, a_placement);
}

bool AdsManager::HasLoadedAd(EAdType a_adType, bool a_checkConditionsMet) {
    // Find keeps this query silent, so it can be asked repeatedly without a manager and log
    // nothing.
    const AdsManager* manager = Find();
    if (!manager || !manager->m_mediationComp || !manager->m_mediationComp->IsReady(a_adType))
        return false;
    if (a_adType == EAdType::INTER && a_checkConditionsMet)
        return manager->m_icd.IsShowConditionsMet(manager->m_lastInterShown);
    return true;
}

void AdsManager::ToggleBanner(bool a_show) {
    if (const AdsManager* manager = FindOrComplain(); manager && manager->m_mediationComp)
        manager->m_mediationComp->ToggleBanner(a_show);
}

bool AdsManager::CanShowBanner() {
    // Says only that a manager exists, not that it is ready or that a banner has loaded.
    return Exist();
}

// The ad on screen

EResultCode AdsManager::TryShow(EAdType a_adType, Ref<SceneObject> a_instigator, Callback<bool> a_callback,
                                std::string_view a_placement) {
    // The cooldown is left out because ShowInter has already judged it and ShowInterForced ignores
    // it. Returning here leaves the callback of an ad already on screen untouched.
    if (!HasLoadedAd(a_adType, false))
        return EResultCode::NOT_LOADED;

    // Stored before the ad starts, so that an ending reported from within the show call finds its
    // callback.
    m_adsInstigatorObj = std::move(a_instigator);
    m_callbackPending = std::move(a_callback);
    ShowAdInner(a_adType, a_placement);
    return EResultCode::OK;
}

void AdsManager::ShowAdInner(EAdType a_adType, std::string_view a_placement) {
    // The local share keeps the record alive through both events, even if a listener causes the
    // slot to be emptied.
    const auto ad = std::make_shared<AdInfo>(AdInfo{std::string(a_placement), a_adType, true, "available"});
    m_currentAdInfo = ad;
    e_onAdAvailable->Raise(*ad);
    e_onAdStarted->Raise(*ad);

    if (a_adType == EAdType::REWARDED)
        m_mediationComp->ShowRewarded();
    else if (a_adType == EAdType::INTER)
        m_mediationComp->ShowInter();
}

// Both endings take the ad out of the slot before anyone hears of it, as a callback may well ask for the next one.

void AdsManager::OnFinishAds(bool a_isFinished) {
    // An ad watched to its end is reported twice, as rewarded and then as closed. The first decides, and the second
    // must not end an interstitial that was asked for in between.
    if (!m_currentAdInfo || m_currentAdInfo->AdType != EAdType::REWARDED)
        return;
    const std::shared_ptr<AdInfo> ad = std::exchange(m_currentAdInfo, nullptr);

    AnswerInstigator(a_isFinished);
    ad->Availability = a_isFinished ? "watched" : "canceled";
    // Raised with the local record, as the callback may already have put another ad in the slot.
    e_onAdShown->Raise(*ad);
    // A rewarded ad, watched or canceled, restarts the interstitial cooldown too.
    m_lastInterShown = GameTime();
}

void AdsManager::OnInterDismissed() {
    // A rewarded ad that has taken the slot meanwhile is not earned by this.
    if (m_currentAdInfo && m_currentAdInfo->AdType == EAdType::REWARDED)
        return;
    const std::shared_ptr<AdInfo> ad = std::exchange(m_currentAdInfo, nullptr);
    // A dismissal carries no result, so the instigator hears true.
    AnswerInstigator(true);
    m_lastInterShown = GameTime();
    // The slot may have been empty. The cooldown restarts all the same, and only the event needs a
    // record.
    if (ad)
        e_onAdShown->Raise(*ad);
}

void AdsManager::AnswerInstigator(bool a_result) {
    // Both members are cleared before the call, so that a request made inside the callback can
    // store its own without their being wiped afterwards.
    const Callback<bool> callback = std::exchange(m_callbackPending, nullptr);
    if (std::exchange(m_adsInstigatorObj, nullptr))
        callback(a_result);
    else
        Log::Warning("[Tarvex] Ads Instigator was destroyed or nulled");
}

void AdsManager::OnDisplayAdError(const MediationAdInfo* a_adInfo, const MediationError* a_error, EAdType a_adType) {
    // The slot stays filled, because the ending that follows is what answers the instigator. The
    // local share keeps the placement valid while listeners run.
    if (const std::shared_ptr<AdInfo> ad = m_currentAdInfo)
        e_onAdDisplayError->Raise(a_adInfo, a_error, a_adType, ad->Placement);
}

// Cooldowns

int AdsManager::GetCooldownBetweenInters() {
    return Exist() ? Instance().m_icd.cooldownBetween : 0;
}

int AdsManager::GetSessionCooldown() {
    return Exist() ? Instance().m_icd.cooldownSession : 0;
}

float AdsManager::CooldownLeft() {
    if (!Exist())
        return -1;
    // An ad that ended at 100 with 30 seconds between gives 10 at time 120 and -5 at 135. After
    // start-up with session 60 and between 45, m_lastInterShown is 15, so 60 are left at time 0.
    // The general cooldown and the tutorial are not part of this figure.
    return Instance().m_lastInterShown + static_cast<float>(GetCooldownBetweenInters()) - GameTime();
}

void AdsManager::RestartInterstitialCooldown() {
    if (Exist())
        Instance().m_lastInterShown = GameTime();
}

void AdsManager::UpdateICDData(const std::optional<ICDData>& a_data) {
    if (!a_data)
        return;
    // The whole set is replaced, but m_lastInterShown is not, so a new cooldown between ads still
    // runs from the end of the last one.
    m_icd = *a_data;
    if (m_debugLogsOn)
        Log::Info("{}", m_icd.ToString());
}

void AdsManager::SetTutorialComplete(bool a_flag) {
    // Changes the live rules only; the next loss of focus saves them.
    m_icd.tutorialCompleted = a_flag;
}

void AdsManager::OnFocus(bool a_bFocused) {
    // Before start-up has finished m_icd still holds the authored rules, and saving those would
    // overwrite the stored record.
    if (a_bFocused || !m_ready)
        return;

    // Only the copy is reduced, since the clock's full reading is subtracted on each save. From
    // 300, a save at 100 stores 200 and one at 150 stores 150; reducing m_icd itself would make
    // the second 50. The result stops at 0.
    ICDData saved = m_icd;
    saved.generalCooldownPlaytimeRemained =
        std::max(m_icd.generalCooldownPlaytimeRemained - static_cast<float>(Time::UnscaledNow()), 0.f);
    AFAttributionSetup::SetICD_SAVED(saved);
}

// Connectivity

void AdsManager::CheckConnection() {
    if (!Service<Device>().IsNetworkReachable()) {
        // With no network the answer comes at once, before ShowRewarded returns, and no request is
        // sent.
        OnConnectionChecked(false);
        return;
    }
    Service<Web>().Head(Setting("connectivityCheckUrl"), kConnectionTimeoutSeconds,
                        Bind(this, [this](bool a_bAnswered) {
                            if (!a_bAnswered)
                                Log::Warning("[Tarvex] Some problem with connection.");
                            OnConnectionChecked(a_bAnswered);
                        }));
}

void AdsManager::OnConnectionChecked(bool a_hasInternet) {
    m_hasInternet = a_hasInternet;
    // The rewarded ad that was not loaded never got a record, so with an empty slot only the flag
    // changes.
    if (const std::shared_ptr<AdInfo> ad = m_currentAdInfo) {
        // Set whichever way the check went; HasInternet tells the two apart. For a rewarded ad,
        // OnFinishAds later replaces it with "watched" or "canceled".
        ad->Availability = "not_available";
        ad->HasInternet = a_hasInternet;
        e_onAdAvailable->Raise(*ad);
    }
}

}  // namespace Tarvex
