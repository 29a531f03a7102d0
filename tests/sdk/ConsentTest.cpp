/*
 * Checks the gate that holds back ads, attribution and event sending until the player's consent is
 * settled. The scripted consent service decides the path: its own form where consent is required,
 * the terms panel where it is not or where the service fails. Each test launches and then looks at
 * whether the ads are ready and at the answer passed to the mediation and to the impressions
 * service.
 */
#include "platform/Button.h"
#include "platform/SceneObject.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/consent/ConsentSettingsButton.h"
#include "tests/sdk/SdkFixture.h"

using namespace testing;

namespace {

class Gate : public SdkFixture {
protected:
    // Looks only for the object, not whether it is active: the panel is expected to be gone, not
    // hidden, once it is answered.
    bool IsPanelUp() const { return driver.TryFind("TermsPanel") != nullptr; }

    static auto AllThree(bool a_bGranted) {
        using enum EConsentType;
        return ElementsAre(Pair(AD_STORAGE, a_bGranted), Pair(AD_PERSONALIZATION, a_bGranted),
                           Pair(AD_USER_DATA, a_bGranted));
    }

    ScriptedConsent& consent = *vendors.consent;
};

TEST_F(Gate, NothingStartsUntilTheTermsAreAcceptedAndTheyAreAskedOnce) {
    Launch();
    // Long enough to pass the playtime milestones at 5 and 15 s while the gate is still closed.
    driver.Advance(16);
    TarvexAnalytics::AnalyticsManager::CustomEvent("too_early");
    EXPECT_TRUE(driver.Tap("Privacy"));

    EXPECT_FALSE(AdsManager::Ready());
    EXPECT_EQ(AdsManager::ShowRewarded(asker, Answer(), "boost"), NOT_LOADED);
    EXPECT_THAT(mediation.inits, IsEmpty());
    EXPECT_FALSE(events.config);
    EXPECT_EQ(vendors.attribution->starts, 0);
    EXPECT_THAT(driver.device->openedUrls, ElementsAre("https://example.com/privacy"));

    EXPECT_TRUE(driver.Tap("Accept"));
    driver.Advance(1.1);
    EXPECT_TRUE(AdsManager::Ready());
    EXPECT_FALSE(IsPanelUp());
    EXPECT_EQ(driver.Prefs().GetInt("UserAcceptTerms"), 1);
    EXPECT_EQ(mediation.consent, true);
    // The panel's answer goes to the mediation alone; the impressions service hears of consent
    // only from the form.
    EXPECT_THAT(vendors.impressions->consents, IsEmpty());
    EXPECT_EQ(events.config, (EventsAnalyticsConfig{"local-events-key", true, 300, false, false, false, true}));
    EXPECT_THAT(events.Lines("too_early"), IsEmpty());
    // Milestones reached behind the closed gate are sent once it opens, unlike the custom event,
    // which is lost.
    EXPECT_THAT(events.Lines("playtime"), ElementsAre(R"(playtime {"time":5})", R"(playtime {"time":15})"));

    Launch();
    EXPECT_TRUE(AdsManager::Ready());
    EXPECT_FALSE(IsPanelUp());
}

TEST_F(Gate, WhereConsentIsRequiredTheFormTakesThePlaceOfThePanel) {
    consent.Require();
    consent.secondsOnForm = 3;
    Launch();
    EXPECT_FALSE(AdsManager::Ready());
    driver.Advance(3);

    EXPECT_TRUE(AdsManager::Ready());
    // The form must not set the flag of the panel, since the two are separate answers.
    EXPECT_FALSE(IsPanelUp() || driver.Prefs().Has("UserAcceptTerms"));
    EXPECT_EQ(mediation.consent, true);
    EXPECT_THAT(vendors.impressions->consents, AllThree(true));
}

TEST_F(Gate, ARefusalIsPassedOnAtEveryStartAndTheGameStillRuns) {
    consent.Require();
    consent.bPlayerDeclines = true;

    // The first pass shows the form, the second relies on the answer already given, and the third
    // cannot update at all. The refusal must hold in each, with the form shown once in total.
    for (const bool bOffline : {false, false, true}) {
        consent.updateError = bOffline ? std::optional("No network") : std::nullopt;
        // Cleared before each launch, or the values of the previous pass would satisfy the checks.
        mediation.consent.reset();
        vendors.impressions->consents.clear();
        Launch();

        EXPECT_TRUE(AdsManager::Ready());
        EXPECT_EQ(mediation.consent, false);
        EXPECT_THAT(vendors.impressions->consents, AllThree(false));
    }
    EXPECT_EQ(consent.formsShown, 1);
}

TEST_F(Gate, WhenTheConsentServiceFailsThePanelDecides) {
    consent.Require();
    // The service can fail at two points, the update and the form. The pointer selects one for
    // each pass, and the reset at the end keeps the two failures apart.
    for (std::optional<std::string>* error : {&consent.updateError, &consent.formError}) {
        driver.log.Clear();
        *error = "No network";
        Launch();
        EXPECT_TRUE(IsPanelUp());
        EXPECT_THAT(driver.log.Errors(), ElementsAre("No network"));
        error->reset();
    }
}

TEST_F(Gate, GoesOnAfterFiveSecondsWithoutTheSecondAnalyticsService) {
    vendors.impressions->status = EDependencyStatus::MISSING;
    LaunchAccepted();
    // Together with the frames of the launch this stays under five seconds, and the next half
    // second goes over.
    driver.Advance(4.5);
    EXPECT_FALSE(AdsManager::Ready());
    driver.Advance(0.5);

    EXPECT_TRUE(AdsManager::Ready());
    EXPECT_FALSE(vendors.impressions->bCollecting);
    EXPECT_EQ(driver.log.Count("Consent cannot be set"), 1);
}

TEST_F(Gate, TheSettingsButtonShowsOnlyWhereRequiredAndChangesTheAnswer) {
    LaunchAccepted();
    Button& button = asker->Add<Button>();
    asker->Add<Tarvex::ConsentSettingsButton>();
    // The component switches off its own object while consent is not required.
    EXPECT_FALSE(asker->IsActive());

    consent.Require();
    // The requirement is looked at again on activation, so it must be set before this call.
    asker->SetActive(true);
    EXPECT_TRUE(asker->IsActive());

    consent.formError = "Broken";
    button.e_onClick.Raise();
    driver.Step();
    // A form that fails only logs its error; the next click can open it again.
    EXPECT_THAT(driver.log.Errors(), ElementsAre("OnPrivacyOptionsFormDissmissed error: Broken"));

    consent.formError.reset();
    consent.bPlayerDeclines = true;
    button.e_onClick.Raise();
    driver.Step();
    // The new answer is passed on at once, without another launch.
    EXPECT_EQ(mediation.consent, false);
    EXPECT_THAT(vendors.impressions->consents, AllThree(false));
}

}  // namespace
