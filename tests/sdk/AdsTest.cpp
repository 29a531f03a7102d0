/*
 * Runs the ad manager against scripted ads, a scripted mediation and simulated time, and checks
 * the answers that callbacks get, the event lines reported and the log. Rules that must hold from
 * the start are set before the launch; then an ad is asked for and the clock advanced, since the
 * answer comes in a later frame than the request. The later scenarios turn to the managers' own
 * lifetime, the demonstration buttons, and the retries and settings of the mediation.
 */
#include "platform/Button.h"
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "sdk/ads/AFAttributionSetup.h"
#include "sdk/ads/DemoButtons.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "tests/sdk/SdkFixture.h"

using namespace testing;
using Tarvex::AFAttributionSetup;

namespace {

using Ads = SdkFixture;

TEST_F(Ads, AWatchedRewardedAdPaysOnceIsReportedAndLoadsAgain) {
    LaunchAccepted();
    events.events.clear();

    EXPECT_EQ(AdsManager::ShowRewarded(asker, Answer(), "boost"), OK);
    EXPECT_THAT(answers, IsEmpty());
    driver.Advance(1.1);

    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(
        events.Lines(),
        ElementsAre(
            R"(video_ads_available {"ad_type":"rewarded","placement":"boost","connection":true,"result":"available"})",
            R"(video_ads_started {"ad_type":"rewarded","placement":"boost","connection":true,"result":"available"})",
            R"(video_ads_watch {"ad_type":"rewarded","placement":"boost","connection":true,"result":"watched"})",
            R"(rewarded_1 {"playtime_range":"[0..5]","internet":true})"));
    EXPECT_TRUE(AdsManager::HasLoadedAd(REWARDED, true));
    EXPECT_EQ(driver.log.Count("Instigator"), 0);
}

TEST_F(Ads, ARewardedAdThatIsClosedEarlyOrFailsIsCanceled) {
    LaunchAccepted();
    for (const EEnding ending : {EEnding::CLOSED_EARLY, EEnding::DISPLAY_FAILS}) {
        // Both endings answer false and are reported as canceled, but only the failed display adds
        // an error line: two watch lines, one ad_display_error. The second request returning OK
        // also shows that an ad was loaded again after the first ended.
        mediation.rewarded->ending = ending;
        ASSERT_EQ(AdsManager::ShowRewarded(asker, Answer(), "boost"), OK);
        driver.Advance(1.1);
    }

    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_THAT(events.Lines("video_ads_watch"), AllOf(SizeIs(2), Each(HasSubstr(R"("result":"canceled")"))));
    EXPECT_THAT(
        events.Lines("ad_display_error"),
        ElementsAre(
            R"(ad_display_error {"network":"netA","error_message":"No fill","error_code":"509","placement":"boost"})"));
    EXPECT_TRUE(AdsManager::HasLoadedAd(REWARDED, false));
}

TEST_F(Ads, AnInterstitialThatFailsToDisplayEndsWithTrueAndIsNotRequestedAgain) {
    LaunchAccepted();
    mediation.inter->ending = EEnding::DISPLAY_FAILS;
    mediation.inter->error.reset();

    ASSERT_EQ(AdsManager::ShowInter(asker, Answer(), "break"), OK);
    // Eleven seconds span two of the five-second periods after which a failed load is retried, so
    // a count of one load shows that no new request is pending on that timer.
    driver.Advance(11);

    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(
        events.Lines("ad_display_error"),
        ElementsAre(
            R"(ad_display_error {"network":"unknown","error_message":"NULL","error_code":"NULL","placement":"break"})"));
    EXPECT_THAT(events.Lines("video_ads_watch"), ElementsAre(HasSubstr(R"("ad_type":"interstitial")")));
    EXPECT_EQ(mediation.inter->loads, 1);
}

TEST_F(Ads, ADestroyedInstigatorLosesItsCallbackButTheAdStillEnds) {
    LaunchAccepted();
    AdsManager::ShowRewarded(asker, Answer(), "boost");
    // The request is made while the asker lives and the ad ends after it is gone, so the check for
    // a lost asker has to come at the end of the ad, not just at the request.
    asker->Destroy();
    driver.Advance(1.1);

    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(driver.log.Count("[Tarvex] Ads Instigator was destroyed or nulled"), 1);
    EXPECT_THAT(events.Lines("video_ads_watch"), SizeIs(1));
}

TEST_F(Ads, ACallbackMayAskForTheNextAd) {
    LaunchAccepted();
    AdsManager::ShowInter(asker, Unowned([&] { AdsManager::ShowRewarded(asker, Answer(), "second"); }), "first");
    driver.Advance(2.2);

    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(events.Lines("video_ads_watch"), ElementsAre(HasSubstr("first"), HasSubstr("second")));
}

TEST_F(Ads, TheClosingOfARewardedAdDoesNotEndTheInterstitialThatItsCallbackAskedFor) {
    LaunchAccepted();
    AdsManager::ShowRewarded(asker, Unowned([&] { AdsManager::ShowInterForced(asker, Answer(), "second"); }), "first");
    driver.Advance(1.1);
    // The first ad has ended here and its callback has put the second up. An answer at this point
    // would mean that the rest of the first ad's closing had been taken for the end of the second.
    EXPECT_THAT(answers, IsEmpty());

    driver.Advance(1.1);
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(Ads, TheClosingOfAnInterstitialDoesNotPayTheRewardedAdThatReplacedIt) {
    LaunchAccepted();
    // The two endings must differ to be told apart: an interstitial answers true, so a true below
    // would come from the ad that was replaced, while the rewarded one closed early gives false.
    mediation.rewarded->ending = EEnding::CLOSED_EARLY;
    AdsManager::ShowInter("first");
    driver.Advance(0.5);
    AdsManager::ShowRewarded(asker, Answer(), "second");
    driver.Advance(1.1);

    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(Ads, AnInterstitialStandsInForARewardedAdAndLearnsOfTheConnection) {
    rules.cooldownGeneral = 1000;
    mediation.rewarded->RunOut();
    driver.web->bServerAnswers = false;
    LaunchAccepted();

    EXPECT_TRUE(AdsManager::ShowRewardedWithSubstitution(asker, Answer(), "boost"));
    driver.Advance(1.1);

    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(events.Lines("video_ads_available"),
                ElementsAre(EndsWith(R"("placement":"boost_i","connection":true,"result":"available"})"),
                            EndsWith(R"("placement":"boost_i","connection":false,"result":"not_available"})")));
    EXPECT_EQ(driver.log.Count("[Tarvex] Some problem with connection."), 1);

    // With no network at all, the check is over before the interstitial starts.
    driver.device->bNetworkReachable = false;
    EXPECT_TRUE(AdsManager::ShowRewardedWithSubstitution(asker, Answer(), "boost"));
    driver.Advance(1.1);
    EXPECT_THAT(events.Lines("video_ads_available"), SizeIs(3));
    // Still the one request of the first round: an unreachable network is known without asking the
    // server.
    EXPECT_THAT(driver.web->requestedUrls, SizeIs(1));
    EXPECT_FALSE(AdsManager::Instance().HasInternet());

    mediation.inter->RunOut();
    EXPECT_FALSE(AdsManager::ShowRewardedWithSubstitution(asker, Answer(), "boost"));
}

TEST_F(Ads, ARewardedAdStandsInForAnInterstitialButNotDuringTheCooldown) {
    rules.cooldownBetween = 60;
    mediation.inter->RunOut();
    LaunchAccepted();

    EXPECT_FALSE(AdsManager::ShowInterWithSubstitution(nullptr, Answer(), "break"));
    EXPECT_TRUE(AdsManager::ShowInterWithSubstitution(asker, Answer(), "break"));
    driver.Advance(2);
    EXPECT_FALSE(AdsManager::ShowInterWithSubstitution(asker, Answer(), "break"));

    EXPECT_THAT(events.Lines("video_ads_started"), ElementsAre(HasSubstr(R"("placement":"break_r")")));
}

TEST_F(Ads, InterstitialsWaitForTheSessionAndThenBetweenAds) {
    rules = {.cooldownSession = 30, .cooldownBetween = 60};
    // A quarter of a second is exact in binary, so the frames add up to 30 and 60 without rounding
    // and the checks can stand right on the limit.
    driver.frameSeconds = 0.25;
    LaunchAccepted();

    driver.Advance(30 - Time::Now());
    // At 30 seconds exactly the cooldown still holds; it ends in the first frame past the limit.
    EXPECT_EQ(AdsManager::ShowInter("break"), ON_COOLDOWN);
    EXPECT_FALSE(AdsManager::HasLoadedAd(INTER, true));
    EXPECT_TRUE(AdsManager::HasLoadedAd(INTER, false));
    driver.Step();
    EXPECT_TRUE(AdsManager::HasLoadedAd(INTER, true));

    // A rewarded ad starts the cooldown too, and a pause does not count towards it.
    AdsManager::ShowRewarded(asker, Answer(), "boost");
    ASSERT_TRUE(driver.AdvanceUntil([&] { return !answers.empty(); }));
    Time::SetScale(0);
    // Longer than the whole cooldown of 60 seconds, so if paused time counted, the first request
    // below would be let through.
    driver.Advance(100);
    Time::SetScale(1);
    driver.Advance(60);
    // Nothing left and yet refused: zero is the limit itself, and a show needs one frame more.
    EXPECT_EQ(AdsManager::CooldownLeft(), 0);
    EXPECT_EQ(AdsManager::ShowInter("break"), ON_COOLDOWN);
    driver.Step();
    EXPECT_EQ(AdsManager::ShowInter("break"), OK);

    driver.Advance(2);
    EXPECT_EQ(AdsManager::ShowInterForced(asker, Answer(), "forced"), OK);
}

TEST_F(Ads, TheGeneralCooldownIsPlayedOffOverSeveralRuns) {
    rules.cooldownGeneral = 120;
    driver.frameSeconds = 0.25;
    Launch();
    driver.LoseFocus();
    EXPECT_FALSE(driver.Prefs().Has("afattrdataset")) << "saved before start-up";

    LaunchAccepted();
    driver.Advance(20 - Time::Now());
    driver.LoseFocus();
    driver.GainFocus();
    driver.Advance(50 - Time::Now());

    rules.cooldownGeneral = 5000;  // The record holds from now on.
    LaunchAccepted();
    // The 50 seconds of the first run come off 120. The loss of focus at 20 seconds came in
    // between, and those 20 seconds must not come off twice, which would leave 50.
    EXPECT_EQ(AdsManager::Instance().m_icd.generalCooldownPlaytimeRemained, 70);
    driver.Advance(69.5 - Time::Now());
    EXPECT_FALSE(AdsManager::HasLoadedAd(INTER, true));
    driver.Advance(1);
    EXPECT_TRUE(AdsManager::HasLoadedAd(INTER, true));

    driver.LoseFocus();
    // Half a second more than the remaining 70 was played, and the record stops at zero instead of
    // going negative.
    EXPECT_EQ(AFAttributionSetup::ICD_SAVED().value().generalCooldownPlaytimeRemained, 0);
}

TEST_F(Ads, WithoutAManagerEveryRequestIsRefused) {
    driver.Start();

    EXPECT_EQ(AdsManager::ShowRewarded(nullptr, Answer(), "boost"), ERROR);
    EXPECT_EQ(AdsManager::ShowInter("break"), ERROR);
    EXPECT_EQ(AdsManager::ShowInterForced(nullptr, Answer(), "break"), ERROR);
    AdsManager::ToggleBanner(true);
    // Minus one tells a missing manager from a cooldown that has run out, which gives zero.
    EXPECT_EQ(AdsManager::CooldownLeft(), -1);
    EXPECT_FALSE(AdsManager::Exist() || AdsManager::Ready() || AdsManager::HasLoadedAd(INTER, false));
    EXPECT_EQ(driver.log.Count("[Tarvex] Ads Manager doesn't exist!"), 3);

    // One that is made on demand has nothing to show.
    AdsManager::Instance();
    driver.Advance(1);
    AdsManager::ToggleBanner(true);
    EXPECT_EQ(AdsManager::ShowRewarded(nullptr, Answer(), "boost"), NOT_LOADED);
    EXPECT_FALSE(AdsManager::Ready());
}

TEST_F(Ads, TheManagersSurviveASceneThatBringsSecondOnes) {
    LaunchAccepted();
    Scenes::Load("Start");
    driver.Advance(1);

    EXPECT_EQ(driver.log.Count("[Tarvex] Two AdsManagers at the same time!"), 1);
    EXPECT_EQ(driver.log.Count("Already have Analytics on scene!"), 1);
    EXPECT_THAT(mediation.inits, SizeIs(1));
    EXPECT_EQ(AdsManager::ShowRewarded(asker, Answer(), "boost"), OK);
    EXPECT_THAT(events.Lines("video_ads_started"), SizeIs(1));
}

/// What either manager does when it is asked for after it has gone.
template <class Manager>
void ExpectMadeAgainOnDemand(const RecordedLog& a_log, std::string_view a_objectName, std::string_view a_error) {
    // Exist() is asked with no frame in between, so the manager must be forgotten by the call
    // itself.
    Manager::Destroy(/*a_immediate=*/false);
    EXPECT_FALSE(Manager::Exist()) << a_objectName;
    Manager& made = Manager::Instance();
    // Asking twice must give the same object, and the error is logged for the making, not for each
    // request.
    EXPECT_EQ(&Manager::Instance(), &made);
    EXPECT_EQ(made.Object().Name(), a_objectName);
    EXPECT_EQ(a_log.Count(a_error), 1) << a_objectName;
}

TEST_F(Ads, TheManagersAreForgottenAtOnceAndMadeAgainOnDemand) {
    LaunchAccepted();
    ExpectMadeAgainOnDemand<AdsManager>(driver.log, "AdsManager", "[Tarvex] AdsManager wasn't created yet!");
    ExpectMadeAgainOnDemand<TarvexAnalytics::AnalyticsManager>(driver.log, "AnalyticsManager",
                                                               "AnalyticsManager wasn't created yet!");
}

TEST_F(Ads, TheDemonstrationButtonsWaitForTheirAds) {
    rules.cooldownBetween = 60;
    LaunchAccepted();
    Button &rewarded = SceneObject::Create("Rewarded").Add<Button>(),
           &inter = SceneObject::Create("Inter").Add<Button>();
    rewarded.Object().Add<Tarvex::AdButton>();
    inter.Object().Add<Tarvex::InterstitialButton>();

    rewarded.e_onClick.Raise();
    EXPECT_FALSE(rewarded.IsInteractable());
    driver.Advance(1.1);
    inter.e_onClick.Raise();

    EXPECT_TRUE(rewarded.IsInteractable() && inter.IsInteractable());
    EXPECT_EQ(driver.log.Count("[Tarvex] Give reward to user!"), 1);
    // The ad ended a fraction of a second before this click, so a little under 60 seconds is left;
    // the full stop in the text matches without fixing the decimals.
    EXPECT_EQ(driver.log.Count("Can show inter in 59."), 1);
}

using AdMediation = SdkFixture;

TEST_F(AdMediation, AFailedStartIsRetriedEveryTenSecondsAndReportedOnce) {
    mediation.initFailures = 3;
    LaunchAccepted();
    EXPECT_TRUE(AdsManager::Ready());

    driver.Advance(29.5);
    // Tries fall at about 0, 10 and 20 seconds and fail; the fourth, at 30, lies between this
    // check and the next one and succeeds.
    EXPECT_THAT(mediation.inits, SizeIs(3));
    EXPECT_FALSE(AdsManager::HasLoadedAd(REWARDED, false));
    driver.Advance(1);

    EXPECT_TRUE(AdsManager::HasLoadedAd(REWARDED, false));
    EXPECT_EQ(driver.log.Count("[Tarvex] I got SdkInitializationFailedEvent 508: Offline"), 3);
    EXPECT_THAT(events.Lines("mediation_init"),
                ElementsAre(R"(mediation_init {"init_failed":"Offline"})", R"(mediation_init {"init_success":null})"));
}

TEST_F(AdMediation, FailedLoadsAreRetriedEveryFiveSeconds) {
    mediation.rewarded->RunOut();
    mediation.inter->RunOut();
    mediation.bannerFailures = 2;
    LaunchAccepted();

    // By now the loads at about 0 and 5 seconds have failed. The ads are refilled before the third
    // try at 10, which makes three loads in all, and the third banner is the first one that loads.
    driver.Advance(9.5);
    EXPECT_THAT(mediation.banners, AllOf(SizeIs(2), Each(Pointee(Field(&ScriptedBanner::bDestroyed, true)))));
    mediation.rewarded->bFills = mediation.inter->bFills = true;
    driver.Advance(1);

    EXPECT_TRUE(AdsManager::HasLoadedAd(REWARDED, false) && AdsManager::HasLoadedAd(INTER, false));
    EXPECT_EQ(mediation.rewarded->loads, 3);
    EXPECT_TRUE(mediation.IsBannerVisible());
    EXPECT_THAT(events.Lines("banner_shown"), ElementsAre("banner_shown {}"));

    // A banner that has loaded once is left alone.
    mediation.banners.back()->e_onLoadFailed.Raise({});
    driver.Advance(6);
    EXPECT_THAT(mediation.banners, SizeIs(3));
    EXPECT_TRUE(mediation.IsBannerVisible());
}

TEST_F(AdMediation, TheSettingsChooseTheUnitsAndTheBanner) {
    LaunchAccepted();
    EXPECT_THAT(mediation.inits, ElementsAre("local-mediation-key"));
    EXPECT_EQ(mediation.rewarded->info.adUnitId, "local-rewarded");
    EXPECT_EQ(mediation.inter->info.adUnitId, "local-interstitial");
    EXPECT_EQ(mediation.banners.at(0)->config.position, BannerConfig::EPosition::TOP_CENTER);
    EXPECT_THAT(mediation.debugCalls, IsEmpty());
    EXPECT_EQ(driver.log.Count("I got"), 0);

    ChangeSettings(R"("bUseBanners": true)", R"("bUseBanners": false)");
    bDebug = true;
    LaunchAccepted();
    AdsManager::ToggleBanner(true);
    // Still the banner of the first launch: with banners switched off in the settings, neither the
    // second launch nor ToggleBanner makes one.
    EXPECT_THAT(mediation.banners, SizeIs(1));
    EXPECT_THAT(mediation.debugCalls, ElementsAre("is_test_suite=enable", "adapters", "validate", "test suite"));
    EXPECT_EQ(driver.log.Count("[Tarvex] I got Rewarded_OnAdLoaded "), 1);
}

}  // namespace
