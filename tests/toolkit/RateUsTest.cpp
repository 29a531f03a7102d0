/*
 * Plays through the rating popup with a scripted review service and a clock that can be shifted.
 * Ask requests the popup and reports whether it opened; Answer taps a button and checks that the
 * popup closes. The outcome is kept in Persistence under RateUsResult and RateUsLastShow, and
 * these two values decide whether a later Ask succeeds. Both helpers advance the app by a second,
 * which counts in the time sums.
 */
#include "platform/Assets.h"
#include "platform/Button.h"
#include "tests/support/ScriptedVendors.h"
#include "tests/support/UiFixture.h"
#include "toolkit/core/Persistence.h"
#include "toolkit/ui/RateUsController.h"
#include "toolkit/ui/UIRateUs.h"

using namespace Orlix;
using namespace testing;

namespace {

class RateUs : public UiFixture {
protected:
    RateUs() {
        driver.Restart();  // For the scripted services to be handed in.
        screen = SceneObject::Create("Screen");
        screen->Add<Canvas>();

        Assets::RegisterTemplate("Prompt", [](SceneObject& a_root) {
            auto& popup = a_root.Add<UIRateUs>();
            popup.YesButton = AddBox(a_root, "Yes", {0, 300}).Add<Button>();
            popup.NoButton = AddBox(a_root, "No").Add<Button>();
            popup.CloseButton = AddBox(a_root, "Close", {0, -300}).Add<Button>();
        });
        controller = SceneObject::Create("Controller").Add<RateUsController>();
        controller->RateUsPanelParent = screen;
        controller->UIInfoPanelRef = "Prompt";
    }

    /// Whether the popup opens.
    bool Ask() {
        controller->ShowRateUs(3, true, 0);
        driver.Advance(1);
        return driver.TryFind("Prompt") != nullptr;
    }

    void Answer(const char* a_button) {
        EXPECT_TRUE(driver.Tap(a_button));
        driver.Advance(1);
        EXPECT_EQ(driver.TryFind("Prompt"), nullptr);
    }

    // As a member it is built before the constructor's body runs, so the scripted services are in
    // place when Restart is called there.
    ScriptedVendors vendors{driver.services};
    ::Ref<RateUsController> controller;
};

TEST_F(RateUs, ARefusalOrACloseHoldsForThreeDays) {
    for (const char* button : {"No", "Close"}) {
        ASSERT_TRUE(Ask());
        Answer(button);
        EXPECT_EQ(Persistence::GetEncrypted("RateUsResult", 0), -1);
        // Ask adds a second of its own, so the check falls about four seconds short of 72 hours.
        // The later shift by 5 then carries the next round past the limit.
        driver.clock->Shift(72 * 3600 - 5);
        EXPECT_FALSE(Ask());
        driver.clock->Shift(5);
    }
    // The refused Ask that followed the last answer has not moved this moment.
    EXPECT_EQ(Persistence::GetEncrypted<std::string>("RateUsLastShow"), "03/13/2026 12:00:04");
    EXPECT_EQ(vendors.review->requests, 0);
}

TEST_F(RateUs, ARefusalTimeThatCannotBeReadHasElapsedAndIsKeptWhole) {
    Persistence::SaveEncrypted("RateUsResult", -1);
    Persistence::SaveEncrypted("RateUsLastShow", std::string("10. März"));
    // Read below Persistence, as the raw text under the suffixed key, to compare with the copy set
    // aside later.
    const std::string stored = driver.Prefs().GetString("RateUsLastShow_cr");
    EXPECT_TRUE(Ask());
    Answer("No");
    driver.Step();
    EXPECT_EQ(driver.StoredValues().at("RateUsLastShow_cr.unreadable"), PreferenceValue(stored));
}

TEST_F(RateUs, ARefusalStoredByAClockFarAheadHoldsForThreeDaysFromNow) {
    const auto inSeconds = [](double a_seconds) {
        return DateTime::UtcNow().AddSeconds(a_seconds).Format(Persistence::DTFormatSec);
    };
    Persistence::SaveEncrypted("RateUsResult", -1);
    // Three days added to the second moment would pass the year 9999, so the comparison must cope
    // with the end of the calendar.
    for (const char* refused : {"03/10/2036 12:00:00", "12/31/9999 23:59:59"}) {
        Persistence::SaveEncrypted("RateUsLastShow", std::string(refused));
        // Taken before Ask, which advances the clock. The far moment is replaced by the time of
        // asking, and the 72 hours count from there.
        const std::string now = inSeconds(0);
        EXPECT_FALSE(Ask()) << refused;
        EXPECT_EQ(Persistence::GetEncrypted<std::string>("RateUsLastShow"), now);
        driver.clock->Shift(72 * 3600);
        EXPECT_TRUE(Ask()) << refused;
        Answer("Close");
    }
    // Two moments were corrected, yet the message appears once.
    EXPECT_EQ(driver.log.Count("The stored moment RateUsLastShow lies"), 1);

    const std::string recent = inSeconds(-2);
    Persistence::SaveEncrypted("RateUsLastShow", recent);
    EXPECT_FALSE(Ask());
    EXPECT_EQ(Persistence::GetEncrypted<std::string>("RateUsLastShow"), recent) << "one within bounds is untouched";
}

TEST_F(RateUs, AYesStartsTheReviewAndIsFinal) {
    ASSERT_TRUE(Ask());
    Answer("Yes");
    EXPECT_THAT(vendors.review->launches, ElementsAre("review 1"));

    driver.clock->Shift(1000 * 3600);
    EXPECT_FALSE(Ask());
}

TEST_F(RateUs, TheStoresErrorsAreLoggedAndTheAnswerStands) {
    for (int* error : {&vendors.review->requestError, &vendors.review->launchError}) {
        *error = 42;
        // Ask would fail in the second round, because the first one has already stored a Yes.
        controller->ReRateUsRoutine();
        driver.Advance(1);
        Answer("Yes");
        *error = 0;
    }
    // The failed request does not get as far as a launch. The second review is launched and then
    // reports its error.
    EXPECT_THAT(vendors.review->launches, ElementsAre("review 2"));
    EXPECT_THAT(driver.log.Errors(), ElementsAre(HasSubstr("42"), HasSubstr("42")));
    EXPECT_FALSE(Ask());
}

TEST_F(RateUs, APopupThatCannotBeLoadedStoresNothing) {
    controller->UIInfoPanelRef = "Missing";
    EXPECT_FALSE(Ask());
    EXPECT_FALSE(driver.Prefs().Has("RateUsResult_cr"));
}

}  // namespace
