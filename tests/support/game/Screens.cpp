/*
 * Brings a fresh GameDriver to one chosen screen, and lists the ways there in a table. An opener
 * first plants saves, edits the balance or shifts the clock, because the boot reads them. Then it
 * starts the game, and last it taps, or calls the controller, until its screen is up. Openers
 * build on one another: Resume serves those that need a map in play, EventIntro the boards, and
 * EventRun the panels of a running event. They share nothing but the driver.
 */
#include "tests/support/game/Screens.h"

#include "app/Boot.h"
#include "game/events/EventsController.h"
#include "game/flow/GameInstance.h"
#include "game/flow/NerinExtra.h"
#include "game/screens/GameUI.h"
#include "tests/support/game/GameDriver.h"
#include "toolkit/ui/RateUsController.h"

using namespace Nerin;

namespace {

// Game seconds to let pass after a popup is raised, so that it has come up by the time the opener
// returns.
constexpr double kPopupOpensSeconds = 0.7;

// Countries 0 and 1 are owned and linked, which on a map of four leaves two unopened. The save
// must be planted before Launch, which loads it.
void Resume(GameDriver& a_game, BigInt a_soft = 888'800, int a_level = 0) {
    a_game.PlantLinkedMap(EGameMode::EUROPE, {0, 1}, a_soft, a_level);
    a_game.Launch();
}

void Open(GameDriver& a_game, std::string_view a_button) {
    a_game.Tap(a_button);
    a_game.Advance(kPopupOpensSeconds);
}

// Starts Boot by hand, since Launch would accept the terms and go on.
void Terms(GameDriver& a_game) {
    a_game.Start(Boot);
    a_game.Advance(2);
}

// The stored acceptance keeps the terms from showing. Stopping after one second catches the
// loading, which Launch would wait out.
void Loading(GameDriver& a_game) {
    a_game.Prefs().SetInt("UserAcceptTerms", 1);
    a_game.Start(Boot);
    a_game.Advance(1);
}

// No map is planted, so Launch comes to rest at the chooser.
void Chooser(GameDriver& a_game) {
    a_game.Launch();
}

void MultiplierOffer(GameDriver& a_game) {
    Resume(a_game, 5);
    a_game.Advance(10);
}

// The offer must be on the screen before it can be tapped, so the ten seconds of MultiplierOffer
// come first.
void MultiplierRunning(GameDriver& a_game) {
    MultiplierOffer(a_game);
    a_game.Tap("Multiplier/Offer");
    a_game.Advance(2);
}

void CostTag(GameDriver& a_game) {
    a_game.Launch();
    a_game.Choose();
    // Choose took whichever country was preselected, so its index has to be read from the save.
    const int country = a_game.Controller().SkySave().userSectors.front()->childIdx;
    // The finger stays down, because the tag belongs to a drag that is still under way.
    a_game.DragAndHold({country, 0}, {country, 1});
    a_game.Advance(kPopupOpensSeconds);
}

// Template arguments make each pair of money and level a plain function, which Screen::open can
// point to. At the fixed prices, 888'800 covers the first upgrade at 60. With 1 the second, at
// 180, is out of reach, so an ad is offered. At level 2 both have been bought.
template <int kSoft, int kLevel>
void Upgrade(GameDriver& a_game) {
    Resume(a_game, kSoft, kLevel);
    a_game.TapStar({1, 1});
    a_game.Advance(kPopupOpensSeconds);
}

void OfflineIncome(GameDriver& a_game) {
    Resume(a_game);
    // Quits the game that Resume started and boots it again 7000 seconds later, a little under two
    // hours.
    a_game.Launch(/*secondsAway=*/7000);
}

void Settings(GameDriver& a_game) {
    // Comes before the boot, and is needed because the landmark is the privacy entry, not just the
    // settings.
    a_game.vendors.consent->Require();
    Resume(a_game);
    Open(a_game, "SettingsButton");
}

void Continents(GameDriver& a_game) {
    // Three opened continents can't reach 99, so no event is available and its intro doesn't come
    // up over the button, as it does in EventIntro with two.
    a_game.EditBalance([](Balance& a_balance) { a_balance.eventsConfig.openedContinentsForEventAvailable = 99; });
    // Launch adds a profile only where none is stored, so this one has to carry its own tutorStep
    // to be past the tutorial.
    a_game.Plant("UserData", R"({"tutorStep": 5, "continentCode": 1, "continentByOpenIdx": [4, 1, 3],
                                 "continentsData": {"SOUTH_AMERICA": 100, "USA": 20}})");
    Resume(a_game);
    Open(a_game, "ContinentsButton");
}

void FirstContinent(GameDriver& a_game) {
    Resume(a_game);
    a_game.Controller().gameUI->ShowChooseStartContinent();
    a_game.Advance(kPopupOpensSeconds);
}

void Gallery(GameDriver& a_game) {
    Resume(a_game);
    Open(a_game, "GalleryButton");
}

void AdsBreak(GameDriver& a_game) {
    Resume(a_game);
    // Raised by hand, instead of playing on until the cooldown has run out.
    GameInstance::I().onInterstitialCooldownElapsed.Raise();
    a_game.Advance(1.5);
}

void Toasts(GameDriver& a_game) {
    Resume(a_game);
    for (const char* sid : {Constants::SIDS::NO_ADS, Constants::SIDS::NO_SOFT, Constants::SIDS::NOT_ENOUGH_KEYS,
                            Constants::SIDS::SAVE_FAILED})
        GameInstance::ShowInfoPanel(sid);
    a_game.Controller().gameUI->ShowInterIncomePopUp(Soft(888'800));
    a_game.Advance(kPopupOpensSeconds);
}

void Rewards(GameDriver& a_game) {
    a_game.SetStartingSoft(1'000'000);
    a_game.Launch();
    a_game.Choose();
    // LinkCountry needs a first star that is connected, which is why it takes the country just
    // chosen.
    a_game.LinkCountry(a_game.Controller().SkySave().userSectors.front()->childIdx);
    a_game.Advance(kPopupOpensSeconds);
}

void RateUs(GameDriver& a_game) {
    Resume(a_game);
    a_game.Controller().RateUsCTR->ShowRateUs(2, true, 0);
    a_game.Advance(kPopupOpensSeconds);
}

/// Launches on the second continent, where the event's intro opens by itself.
template <int kDaysLater>
void EventIntro(GameDriver& a_game) {
    a_game.Plant("UserData", R"({"tutorStep": 5, "continentByOpenIdx": [2, 1], "continentsData": {"ASIA": 50}})");
    // Whole days, shifted before the boot. The day decides which event is on: 0, 1 and 2 give the
    // three intros of the table.
    a_game.clock->Shift(kDaysLater * 24 * 60 * 60);
    Resume(a_game);
    a_game.Advance(kPopupOpensSeconds);
}

void OpenBoard(GameDriver& a_game, std::string_view a_button) {
    a_game.Tap(a_button);
    a_game.Advance(2 * kPopupOpensSeconds);
}

void TodaysBoard(GameDriver& a_game) {
    // Planted before EventIntro, which boots the game. The start falls on the day that
    // EventIntro<1> shifts to, so the result counts for today.
    a_game.Plant("BestEventTime",
                 R"({"userBestTime": 4000, "completedSectors": 1, "startEventTime": "03/11/2026 00:00:00"})");
    EventIntro<1>(a_game);
    OpenBoard(a_game, "EventPanel/Today");
}

void YesterdaysBoard(GameDriver& a_game) {
    // Starts a day earlier than in TodaysBoard under the same shift of the clock, so the result
    // belongs to yesterday.
    a_game.Plant("BestEventTime",
                 R"({"userBestTime": 480, "completedSectors": 10, "startEventTime": "03/10/2026 00:00:00"})");
    EventIntro<1>(a_game);
    OpenBoard(a_game, "EventPanel/Yesterday");
}

void EventRun(GameDriver& a_game) {
    Resume(a_game);
    // The event on offer depends on the clock, so its mode is looked up, not fixed.
    a_game.SwitchTo(Configs::GetEventsData().value().mode);
    a_game.Choose();
}

void LeaveEvent(GameDriver& a_game) {
    EventRun(a_game);
    Open(a_game, "LeaveButton");
}

void EventTimeOut(GameDriver& a_game) {
    constexpr int kBudget = 5;
    a_game.EditBalance([](Balance& a_balance) {
        // All rows get the short limit, so it holds whichever event is on.
        for (EventData& row : a_balance.eventsConfig.possibleEvents)
            row.secondsToFinish = kBudget;
    });
    EventRun(a_game);
    a_game.Advance(kBudget);
}

void EventFinish(GameDriver& a_game) {
    EventRun(a_game);
    // Ends the run through the controller, without linking the event's whole map.
    a_game.Controller().EventFinished(a_game.Controller().eventsController->CurrentEvent());
    a_game.Advance(1 + kPopupOpensSeconds);
}

}  // namespace

const std::vector<Screen>& AllScreens() {
    // Built at the first call and shared by all callers. Rows may have a landmark in common: the
    // three intros all show EventPanel/Play, which therefore doesn't tell them apart.
    static const std::vector<Screen> screens{
        {"Terms", "TermsPanel", Terms},
        {"Loading", "Loading", Loading},
        {"Chooser", "Chooser", Chooser},
        {"MultiplierOffer", "Multiplier/Offer", MultiplierOffer},
        {"MultiplierRunning", "Multiplier/Timer", MultiplierRunning},
        {"CostTag", "CostTag/CanBuy", CostTag},
        {"UpgradeForMoney", "Upgrade/Pay", Upgrade<888'800, 0>},
        {"UpgradeForAd", "Upgrade/WatchAd", Upgrade<1, 1>},
        {"UpgradeAtMax", "Upgrade/Item", Upgrade<1, 2>},
        {"OfflineIncome", "OfflineIncome", OfflineIncome},
        {"Settings", "Settings/PrivacyOptions", Settings},
        {"Continents", "Continents/Locked", Continents},
        {"FirstContinent", "ChooseContinentPanel", FirstContinent},
        {"Gallery", "Gallery", Gallery},
        {"AdsBreak", "AdsBreak", AdsBreak},
        {"Toasts", "RewardToast", Toasts},
        {"Rewards", "ResVFX_Obj", Rewards},
        {"RateUs", "RateUsPanel", RateUs},
        {"MedievalIntro", "EventPanel/Play", EventIntro<0>},
        {"MarsIntro", "EventPanel/Play", EventIntro<1>},
        {"ZombieIntro", "EventPanel/Play", EventIntro<2>},
        {"TodaysBoard", "TodaysBoard/PlayerMark", TodaysBoard},
        {"YesterdaysBoard", "YesterdaysBoard/PlayerMark", YesterdaysBoard},
        {"EventRun", "RunClock", EventRun},
        {"LeaveEvent", "LeaveEventPanel", LeaveEvent},
        {"EventTimeOut", "ProlongEventPanel", EventTimeOut},
        {"EventFinish", "EventOverPanel", EventFinish},
    };
    return screens;
}
