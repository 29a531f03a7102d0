/*
 * Turns the strategy's choices into gestures and checks each one against the state of the game.
 * Launches and journeys end in Arrive, which points m_campaign at the strategy and diary of the
 * current mode, so one of them must come before PlayUntil or CurrentDiary. PlayUntil then loops:
 * it asks the strategy, waits for the money, buys and writes the diary. Purchases and journeys run
 * inside Persist, which clears the map first and repeats an attempt that an interruption spoiled.
 */
#include "tests/playthrough/Player.h"

#include <algorithm>

#include "game/flow/GameInstance.h"
#include "game/screens/AdsBreakPanel.h"
#include "game/screens/GameUI.h"
#include "game/screens/LobbyUI.h"
#include "game/screens/UIBoostButton.h"
#include "game/screens/UIFlagButton.h"
#include "game/screens/UISelectCountry.h"
#include "game/skymap/InputControl.h"
#include "game/skymap/SkyMap.h"
#include "game/skymap/Star.h"
#include "game/skymap/UnlockSectorCanvas.h"
#include "game/skymap/UnlockZoneCanvas.h"
#include "platform/Button.h"
#include "platform/Time.h"
#include "tests/support/game/GameDriver.h"
#include "toolkit/ui/PopupPanel.h"

using namespace Nerin;
using Orlix::PopupPanel;

namespace {

constexpr double kThinkSeconds = 0.4;
/// To take in a new map, or the stars of a new country.
constexpr double kLookSeconds = 1.5;
// Past these, a person gives the game up for broken.
constexpr double kLongestInterruption = 30;
// In game time, unlike kLongestInterruption, which is held against the monotonic clock.
constexpr double kLongestSaving = 3600;

GameUI& Hud() {
    return *GameController::I().gameUI;
}

/// The topmost that is open, or null.
const PopupPanel* OpenPopup() {
    const auto popups = Hud().Object().GetAllInChildren<PopupPanel>();
    return popups.empty() ? nullptr : popups.back();
}

}  // namespace

Player::Player(GameDriver& a_game, std::uint64_t a_seed) : m_game(a_game), m_hand(a_game), m_whim(a_seed) {
    // The first draw seeds the game; later ones seed each campaign's strategy and pick its first
    // flag. One seed repeats a whole run only while the draws keep this order.
    m_game.seed = m_whim();
    m_game.bSkipTutorial = false;
}

// Coming and going

void Player::Install() {
    // With no campaign known yet, Arrive takes the branch that creates one and picks a country.
    TakeABreak(0);
}

void Player::TakeABreak(double a_seconds) {
    m_game.Launch(a_seconds);
    Arrive();
}

void Player::TravelTo(EGameMode a_continent) {
    Persist([&] {
        m_hand.Tap(Hud().m_spaceButton->Object());
        Travel(fmt::format("Continents/{}/Select", EnumName(a_continent)));
    });
    Expect(GameInstance::Mode() == a_continent, "The card led to another continent");
}

void Player::EnterEvent() {
    Persist([&] {
        m_hand.Tap(m_game.Find("EventButton"));
        Travel("EventPanel/Play");
    });
}

void Player::LeaveEvent() {
    Persist([&] {
        m_hand.Tap(Hud().m_closeEventButton->Object());
        Travel("LeaveEventPanel/No");
    });
}

void Player::Travel(std::string_view a_button) {
    m_game.Advance(kLookSeconds);
    // This reference turns false once the old controller is gone, which shows that the tap really
    // left the map. Only then is it right to wait for the next one.
    const Ref<GameController> before = m_game.Controller();
    m_hand.Tap(m_game.Find(a_button));
    Expect(m_game.AdvanceUntil([&] { return !before; }), fmt::format("{} led nowhere", a_button));
    m_game.AwaitMap();
    Arrive();
}

void Player::Arrive() {
    const EGameMode mode = GameInstance::Mode();
    // Looked up by mode, so coming back to a continent goes on with the same diary, spending total
    // and blocked links.
    const auto known = std::ranges::find(m_campaigns, mode, [](const Campaign& a_each) { return a_each.diary.mode; });
    if (known == m_campaigns.end()) {
        // Growing the vector may move the campaigns, so m_campaign is set anew at each arrival,
        // and no other pointer into the vector may be kept across one.
        m_campaign =
            &m_campaigns.emplace_back(Campaign{Strategy(m_whim()), {mode, m_game.Controller().ContinentCoeff()}});
        ChooseCountry();
    } else {
        m_campaign = &*known;
    }
    // Set after the country is chosen, so that breaks, travel and that choice stay out of the
    // diary's seconds. The look that follows does count.
    m_writtenUpTo = Time::Now();
    m_game.Advance(kLookSeconds);
}

void Player::ChooseCountry() {
    const UISelectCountry& chooser = *Hud().m_selectCountryUI;
    const auto flags = chooser.Object().GetAllInChildren<UIFlagButton>();
    Expect(!flags.empty(), "No first country is offered");
    const UIFlagButton& flag = *flags[m_whim() % flags.size()];

    // The flag is drawn outside the attempt, so a retry taps the same one and takes nothing more
    // from m_whim.
    Persist([&] {
        m_hand.Tap(flag.Object());
        m_hand.Tap(chooser.m_chooseButton->Object());
        Expect(flag.Sector().IsOwned(), "The chosen country was not given");
    });
}

// Interruptions

bool Player::IsInterrupted() const {
    // A popup counts while it is still opening or closing too, so gestures wait until it has gone.
    return Time::Scale() == 0 || Hud().m_lobbyUI->m_breakPanel->Object().IsActive() || OpenPopup() ||
           !m_game.Controller().inputControl->CanMove();
}

void Player::GetBackToTheMap() {
    // A time scale of 0 is itself an interruption, so the limit is not set in game time.
    const double deadline = m_game.clock->Monotonic() + kLongestInterruption;
    std::string trouble = "The game does not give the map back";
    // Each pass makes at most one dismissal and then steps the game, which gives ads and
    // animations time to end. A dismissal that fails only supplies the message for the case that
    // the deadline passes.
    while (IsInterrupted()) {
        Expect(m_game.clock->Monotonic() < deadline, trouble);
        try {
            if (const PopupPanel* popup = OpenPopup(); popup && !popup->IsShowing() && !popup->IsClosing())
                Dismiss(*popup);
        } catch (const Thwarted& failure) {
            trouble = failure.what();  // Another popup, or an ads break, may have come on top of it.
        }
        m_game.Step();
    }
}

void Player::Dismiss(const PopupPanel& a_popup) {
    // GetBackToTheMap catches this, so a popup without a close button still has until the deadline
    // to go by itself.
    Expect(a_popup.CloseButton.Get(), a_popup.Object().Name() + " cannot be closed");
    m_hand.Tap(a_popup.CloseButton->Object());
}

// A failure on a clear map goes straight to the caller, as does the fourth failure in a row. Each
// retry runs the attempt from its beginning, so whatever it compares against must be read inside
// it.
void Player::Persist(const std::function<void()>& a_attempt) {
    constexpr int kMostAttempts = 4;
    for (int attempt = 1;; ++attempt) {
        // Outside the try: if the map never comes back, that ends the matter at once and is not
        // retried.
        GetBackToTheMap();
        try {
            return a_attempt();
        } catch (const Thwarted&) {
            if (!IsInterrupted() || attempt == kMostAttempts)
                throw;
        }
    }
}

// Playing

void Player::PlayUntil(const std::function<bool()>& a_bDone) {
    // Tested before each purchase, because Next throws when it finds nothing left to buy.
    while (!a_bDone() && m_game.Controller().SkyMap->CalculateProgressPercent() < 100) {
        m_game.Advance(kThinkSeconds);
        SaveUpAndBuy(m_campaign->strategy.Next());
        WriteDiary();
    }
}

void Player::SaveUpAndBuy(const Purchase& a_purchase) {
    const double start = Time::Now();
    while (m_game.Soft() < a_purchase.price) {
        Expect(Time::Now() < start + kLongestSaving, "The money does not come");
        GetBackToTheMap();
        m_game.Step();
    }
    // Written for each purchase gone for, even one that the game then blocks. When the money is
    // already there no step is run, so the wait is exactly 0, as the tests expect of the first
    // link.
    m_campaign->diary.waits.push_back(Time::Now() - start);

    // A purchase reaches OnBought only when Buy returns true, so a blocked link adds nothing to
    // what the strategy counts as spent.
    Persist([&] {
        if (std::visit([this](const auto& a_what) { return Buy(a_what); }, a_purchase.what))
            m_campaign->strategy.OnBought(a_purchase);
    });
}

bool Player::Buy(const Purchase::Link& a_link) {
    if (!m_hand.Connect(*a_link.from, *a_link.to)) {
        m_campaign->strategy.OnBlocked(a_link);
        return false;
    }
    // Connect tells only that the line was not marked as blocked; this makes sure that the link
    // exists.
    Expect(a_link.from->HasConnection(*a_link.to), "A clear drag bought no link");
    ++m_campaign->diary.links;
    return true;
}

bool Player::Buy(const Purchase::Upgrade& a_upgrade) {
    // Read anew in each attempt, so a retry measures from the level that the star has by then.
    const int level = a_upgrade.star->Lvl();
    m_hand.TapStar(*a_upgrade.star);
    m_hand.Tap(m_game.Find("Upgrade/Pay"));
    Expect(a_upgrade.star->Lvl() == level + 1, "The star was not upgraded");
    ++m_campaign->diary.upgrades;
    return true;
}

bool Player::Buy(const Purchase::Boost& a_boost) {
    const Vec2Int before = m_game.Controller().BoostCoeffs();
    m_hand.Tap((*std::ranges::find(Hud().m_lobbyUI->m_boosts, a_boost.kind, &UIBoostButton::m_type))->Object());
    Expect(m_game.Controller().BoostCoeffs() != before, "The boost was not bought");
    ++m_campaign->diary.boosts;
    return true;
}

bool Player::Buy(const Purchase::Country& a_country) {
    m_hand.TapOnMap(a_country.sector->m_unlockSectorCanvas->m_button->Object());
    Expect(a_country.sector->IsOwned(), a_country.sector->Object().Name() + " was not bought");
    m_game.Advance(kLookSeconds);
    return true;
}

bool Player::Buy(const Purchase::Zone& a_zone) {
    m_hand.TapOnMap(a_zone.tag->m_upButton->Object());
    Expect(m_game.Controller().SkySave().HasZone(a_zone.tag->Index()), "The zone was not bought");
    m_game.Advance(kLookSeconds);
    return true;
}

// The diary

void Player::WriteDiary() {
    Diary& diary = m_campaign->diary;
    // Adds the time since the last write and moves the mark along: with the mark at 100 and the
    // clock at 112.5, the diary grows by 12.5 and no stretch counts twice.
    diary.seconds += Time::Now() - std::exchange(m_writtenUpTo, Time::Now());
    // Countries completed since the last write all get the present time. With 2 entries and 4
    // countries complete, the third and fourth are given the same seconds, so a time is only as
    // fine as one purchase.
    diary.completions.resize(m_game.Controller().SkyMap->CompletedSectorsAmount, diary.seconds);
    if (!diary.openedNext && m_game.Controller().SkySave().isCompleted)
        diary.openedNext = diary.seconds;
}

const Diary& Player::CurrentDiary() const {
    return m_campaign->diary;
}

std::vector<Diary> Player::Diaries() const {
    std::vector<Diary> diaries;
    for (const Campaign& campaign : m_campaigns)
        diaries.push_back(campaign.diary);
    return diaries;
}
