/*
 * Runs the SDK on the local services, which show ads and consent as cards on the screen and keep
 * their records as JSON files in a folder. The fixture puts them in place of the scripted ones and
 * gives each test its own folder, which lasts over the launches within that test. Tests tap the
 * cards through the driver and then read the callbacks and the files.
 */
#include "platform/Files.h"
#include "platform/Pointer.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/local/LocalServices.h"
#include "tests/sdk/SdkFixture.h"

using namespace testing;

namespace {

/// The SDK on the services that the game ships with.
class Local : public SdkFixture {
protected:
    // The base class has already provided the scripted services when this body runs, so the local
    // ones come last and take effect. The network is off because these services must work without
    // it.
    Local() {
        ProvideLocalServices(driver.services, state.Path());
        driver.device->bNetworkReachable = false;
    }

    // A missing file reads as empty text, so a test cannot tell the two apart.
    std::string File(const char* a_name) const { return ReadFile(state / a_name).value_or(""); }
    // A button that is present but still hidden counts as not up.
    bool IsUp(const char* a_path) const {
        const SceneObject* object = driver.TryFind(a_path);
        return object && object->IsActive();
    }

    TempFolder state;
};

TEST_F(Local, NothingIsRecordedBeforeTheGateAndNoKeyEver) {
    Launch();
    // Passes the playtime milestone at 5 s, yet the folder must stay empty until the terms are
    // accepted.
    driver.Advance(6);
    EXPECT_TRUE(std::filesystem::is_empty(state.Path()));

    ASSERT_TRUE(driver.Tap("Accept"));
    driver.Advance(1);
    EXPECT_THAT(File("events.jsonl"), HasSubstr(R"("type":"event","name":"playtime","parameters":{"time":5}})"
                                                "\n"));
    EXPECT_THAT(File("events.jsonl") + File("attribution.jsonl"),
                Not(AnyOf(HasSubstr("local-events-key"), HasSubstr("DevKey"))));
}

TEST_F(Local, ARewardedAdPaysOnlyAfterItsFiveSecondsEvenWhilePaused) {
    LaunchAccepted();
    // The countdown of an ad must run in real time, since a game is often paused behind it.
    Time::SetScale(0);

    ASSERT_EQ(AdsManager::ShowRewarded(asker, Answer(), "boost"), OK);
    // While one ad is on the screen a second is refused, even of the other kind.
    EXPECT_EQ(AdsManager::ShowInterForced(asker, Answer(), "meanwhile"), NOT_LOADED);
    // Just short of the five seconds: closing now answers false and Continue is not offered yet.
    driver.Advance(4.8);
    EXPECT_FALSE(IsUp("AdCard/Continue"));
    EXPECT_TRUE(driver.Tap("AdCard/Close"));
    // The answer may take a few frames to come back after the tap.
    driver.Step(3);
    EXPECT_THAT(answers, ElementsAre(false));

    // After 5.1 s both buttons pay, so closing the card late does not cost the reward.
    for (const char* button : {"AdCard/Continue", "AdCard/Close"}) {
        ASSERT_EQ(AdsManager::ShowRewarded(asker, Answer(), "boost"), OK);
        driver.Advance(5.1);
        EXPECT_TRUE(driver.Tap(button));
        driver.Step(3);
    }
    EXPECT_THAT(answers, ElementsAre(false, true, true));
    EXPECT_FALSE(IsUp("AdCard"));
    EXPECT_EQ(File("impressions.jsonl"), "") << "a placeholder earns nothing";
}

TEST_F(Local, AnInterstitialTakesAllInputAndCanBeClosedAfterTwoSeconds) {
    LaunchAccepted();
    // Holds a finger down before the ad opens, to show that the game no longer sees it under the
    // card.
    driver.Press({100, 100});
    ASSERT_EQ(AdsManager::ShowInter(asker, Answer(), "break"), OK);
    driver.Advance(1.9);

    EXPECT_EQ(Pointer::TouchCount(), 0);
    // Two opposite corners and a point near the middle of the 540 by 960 screen all hit the card's
    // background, so nothing beneath it can be tapped.
    for (const Vec2 point : {Vec2(1, 1), Vec2(270, 930), Vec2(539, 959)})
        EXPECT_EQ(Pointer::ObjectAt(point), &driver.Find("AdCard/Sky"));
    EXPECT_FALSE(IsUp("AdCard/Close"));

    // 1.9 + 0.2 = 2.1 s, past the two seconds after which the close button appears.
    driver.Advance(0.2);
    EXPECT_TRUE(driver.Tap("AdCard/Close"));
    driver.Step(3);
    EXPECT_THAT(answers, ElementsAre(true));
    // The next interstitial has to be loaded again by the time the first is closed.
    EXPECT_TRUE(AdsManager::HasLoadedAd(INTER, false));
}

TEST_F(Local, AnAdThatFailsToDisplayLoadsAgainByItself) {
    driver.Start();
    const auto ad = Service<Mediation>().CreateInterstitialAd("unit");
    int failures = 0;
    ad->e_onDisplayFailed.Add(Unowned([&] { ++failures; }));

    ad->Show();
    // The failure is reported in a later frame, not from inside Show.
    EXPECT_EQ(failures, 0);
    driver.Step(2);
    EXPECT_EQ(failures, 1);
    // The test never asks for a load, so the ad must have started one itself after the failure.
    EXPECT_TRUE(ad->IsReady());
}

TEST_F(Local, TheBannerKeepsToTheTopStripOfTheSafeArea) {
    LaunchAccepted();
    // Two canvas units to a pixel.
    EXPECT_NE(Pointer::ObjectAt({270, 960 - 40}), nullptr);
    // Heights count from the bottom, so this point is 75 pixels below the top edge and already
    // under the banner, while 40 pixels is inside it.
    EXPECT_EQ(Pointer::ObjectAt({270, 960 - 75}), nullptr);
    AdsManager::ToggleBanner(false);
    EXPECT_EQ(Pointer::ObjectAt({270, 960 - 40}), nullptr);

    // The top of the safe area drops to 900. Nothing may lie above it at 905, and 860 is again 40
    // pixels below the edge.
    driver.display->safeArea = Rect{{0, 0}, {540, 900}};
    LaunchAccepted();
    EXPECT_EQ(Pointer::ObjectAt({270, 905}), nullptr);
    EXPECT_NE(Pointer::ObjectAt({270, 860}), nullptr);

    driver.display->safeArea.reset();
    // One frame is enough for the banner to follow the new area, without a launch. 860 is then 100
    // pixels below the top and free.
    driver.Step();
    EXPECT_EQ(Pointer::ObjectAt({270, 860}), nullptr);
}

TEST_F(Local, TheConsentFormIsShownOnceWhereRequiredAndCanBeReopened) {
    ChangeSettings(R"("consentRequired": false)", R"("consentRequired": true)");
    Launch();
    EXPECT_FALSE(AdsManager::Ready());
    ASSERT_TRUE(driver.Tap("ConsentForm/Decline"));
    driver.Step();
    EXPECT_TRUE(AdsManager::Ready());

    // No form is tapped this time, so the refusal of the first launch must have been kept.
    Launch();
    EXPECT_TRUE(AdsManager::Ready());
    EXPECT_THAT(File("impressions.jsonl"), AllOf(HasSubstr(R"("granted":false)"), Not(HasSubstr(R"("granted":true)"))));

    AdsManager::ShowCMPFlow();
    ASSERT_TRUE(driver.Tap("ConsentForm/Consent"));
    driver.Step();
    EXPECT_THAT(File("impressions.jsonl"), HasSubstr(R"("granted":true)"));
}

TEST_F(Local, TheCampaignOfTheSettingsIsTakenOnTheFirstLaunchOnly) {
    ChangeSettings(R"("installCampaign": "")", R"("installCampaign": "ICD_7200_30_90")");
    LaunchAccepted();
    // 7200 s after the clock's start at 12:00. A cooldown above an hour is kept as this date.
    EXPECT_EQ(AdsManager::Instance().m_icd.generalStart, DateTime(2026, 3, 10, 14));

    // Searches the text as the first change left it, hence the campaign set above.
    ChangeSettings("ICD_7200_30_90", "ICD_1_2_3");
    LaunchAccepted();
    // 90 comes from the first campaign; taking the second would give 3.
    EXPECT_EQ(AdsManager::GetCooldownBetweenInters(), 90);
}

TEST_F(Local, TheScheduleOfNotificationsIsKeptInAFile) {
    // Provides the services anew on the same folder, so what they know afterwards can only come
    // from the file. Use the reference only until the next call.
    const auto start = [&]() -> Notifications& {
        driver.Quit();
        ProvideLocalServices(driver.services, state.Path());
        driver.Start();
        Service<Notifications>().Initialize({"game", "Name", "About"});
        return Service<Notifications>();
    };
    // A file that cannot be read must count as an empty schedule and not stop the start.
    ASSERT_TRUE(WriteFile(state / "notifications.json", "{damaged"));

    Notifications& first = start();
    first.Schedule({.id = 1, .title = "Old"}, DateTime(2026, 3, 11));
    // The same id replaces the earlier entry, so "Old" never reaches the file checked below.
    first.Schedule({.id = 1, .title = "New", .badge = 2}, DateTime(2026, 3, 12, 11));
    // Without an id the notification gets a free one, here 2, since 1 is taken.
    EXPECT_EQ(first.Schedule({.title = "Other"}, DateTime(2026, 3, 13)), 2);

    Notifications& second = start();
    // Cancelling by id after a restart works only if both entries were read back.
    second.CancelScheduled(2);
    EXPECT_THAT(File("notifications.json"),
                HasSubstr(R"("badge":2,"scheduled":[{"id":1,"title":"New","text":"","data":"","badge":2,)"
                          R"("deliveryTime":"2026-03-12T11:00:00"}])"));
    second.CancelAllScheduled();
    second.ClearBadge();
    EXPECT_THAT(File("notifications.json"), HasSubstr(R"("badge":0,"scheduled":[])"));
}

TEST_F(Local, TheReviewCompletesAndIsRecorded) {
    driver.Start();
    // Stays empty until an answer comes, so silence cannot pass for kNoError.
    std::optional<int> result;
    Service<StoreReview>().Launch("",
                                  Unowned([&](const StoreReview::Answer& a_answer) { result = a_answer.errorCode; }));
    driver.Step();

    EXPECT_EQ(result, StoreReview::kNoError);
    EXPECT_EQ(File("review.jsonl"), R"({"time":"2026-03-10T12:00:00Z","type":"review_asked"})"
                                    "\n");
}

}  // namespace
