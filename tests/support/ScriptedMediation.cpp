/*
 * Plays an ad mediation that answers as its public fields say. Calls do their bookkeeping at once
 * and raise their events later through AnswerLater, so a caller sees the same gap as with a real
 * network. Whether a load or an init succeeds is read when the answer runs, so a test can still
 * change it after the call.
 */
#include "tests/support/ScriptedMediation.h"

#include "platform/services/AnswerLater.h"

namespace {

// The same ad object is handed out again and again. Clearing bOnScreen also silences an End still
// pending from an earlier showing, while the load and show counts carry on.
std::shared_ptr<FullScreenAd> Emptied(const std::shared_ptr<ScriptedAd>& a_ad, std::string_view a_adUnitId) {
    a_ad->info.adUnitId = a_adUnitId;
    a_ad->bLoaded = a_ad->bOnScreen = false;
    return a_ad;
}

}  // namespace

void ScriptedAd::Load() {
    ++loads;
    const auto answer = [this] {
        bLoaded = bFills;
        bLoaded ? e_onLoaded.Raise(info) : e_onLoadFailed.Raise(error.value_or(MediationError()));
    };
    AnswerLater(*this, answer, secondsToLoad);
}

void ScriptedAd::Show() {
    ++shows;
    bLoaded = false;
    bOnScreen = true;
    AnswerLater(*this, [this] { ending == EEnding::DISPLAY_FAILS ? End(ending) : e_onDisplayed.Raise(info); });
    // BY_HAND sets no timer, and a failed display has already been sent to End by the answer
    // above.
    if (ending == EEnding::WATCHED || ending == EEnding::CLOSED_EARLY)
        AnswerLater(
            *this, [this] { End(ending); }, secondsOnScreen);
}

void ScriptedAd::End(EEnding a_ending) {
    // Only the first End of a showing counts: a timer that fires after a test ended the ad by hand
    // raises nothing.
    if (!std::exchange(bOnScreen, false))
        return;
    if (a_ending == EEnding::DISPLAY_FAILS) {
        e_onDisplayFailed.Raise(&info, error ? &*error : nullptr);
        return;
    }
    // The reward comes before the close. A watched interstitial only closes.
    if (a_ending == EEnding::WATCHED && info.adFormat == "rewarded")
        e_onRewarded.Raise(info);
    e_onClosed.Raise(info);
}

void ScriptedBanner::Load() {
    AnswerLater(*this, [this] {
        bVisible = bFills && config.bDisplayOnLoad;
        bFills ? e_onLoaded.Raise({adUnitId, "banner", "netA"}) : e_onLoadFailed.Raise({606, "No banner"});
    });
}

void ScriptedBanner::Destroy() {
    bDestroyed = true;
    bVisible = false;
}

void ScriptedMediation::Init(std::string_view a_appKey) {
    inits.emplace_back(a_appKey);
    const auto answer = [this] {
        // With initFailures at 2, the first two tries fail and the third succeeds.
        initFailures-- > 0 ? e_onInitFailed.Raise({508, "Offline"}) : e_onInitSuccess.Raise();
    };
    AnswerLater(*this, answer, secondsToInit);
}

std::shared_ptr<FullScreenAd> ScriptedMediation::CreateRewardedAd(std::string_view a_adUnitId) {
    return Emptied(rewarded, a_adUnitId);
}

std::shared_ptr<FullScreenAd> ScriptedMediation::CreateInterstitialAd(std::string_view a_adUnitId) {
    return Emptied(inter, a_adUnitId);
}

std::shared_ptr<BannerAd> ScriptedMediation::CreateBannerAd(std::string_view a_adUnitId, const BannerConfig& a_config) {
    const auto banner = banners.emplace_back(std::make_shared<ScriptedBanner>());
    banner->adUnitId = a_adUnitId;
    banner->config = a_config;
    banner->bFills = bannerFailures-- <= 0;
    return banner;
}

void ScriptedMediation::SetMetaData(std::string_view a_key, std::string_view a_value) {
    debugCalls.push_back(fmt::format("{}={}", a_key, a_value));
}

void ScriptedMediation::SetAdaptersDebug(bool a_bEnabled) {
    if (a_bEnabled)
        debugCalls.emplace_back("adapters");
}
