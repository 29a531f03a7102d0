/*
 * Sets up a player for whom events are available and gives the event tests their steps: open the
 * intro, play, complete, leave, read a board. A step taps something and then advances the game
 * until the result can be seen, so the next step can follow at once. The steps build on each
 * other, and a call made from the wrong screen throws with the name of what was missing.
 */
#include "tests/game/EventFixture.h"

#include <algorithm>

#include "game/events/EventsController.h"
#include "game/events/UIPlayerView.h"
#include "game/flow/GameInstance.h"
#include "game/flow/User.h"
#include "platform/Label.h"
#include "toolkit/ui/PopupPanel.h"

using namespace Nerin;

namespace {

// Throws instead of using an assertion, because a fatal assertion would end just the helper, and
// the test would go on from a screen it never reached.
void Require(bool a_bHolds, std::string_view a_what, std::string_view a_failure) {
    if (!a_bHolds)
        throw std::runtime_error(fmt::format("{} {}", a_what, a_failure));
}

}  // namespace

EventFixture::EventFixture(EContent a_content) {
    // A sixteenth is exact in binary, so adding up frames brings no rounding error into the
    // countdowns.
    game.frameSeconds = 1.0 / 16;
    game.EditBalance([](Balance& a_balance) { a_balance.m_offlineTimeForBonus = {1e12f, 1e12f}; });
    // The small map has to be in place before PlantLinkedMap below links a country of it.
    if (a_content == EContent::SMALL)
        UseSmallContent();
    game.Plant("UserData", R"({"tutorStep": 5, "continentCode": 2, "continentByOpenIdx": [1, 2],
                               "continentsData": {"EUROPE": 60, "ASIA": 0}})");
    game.PlantLinkedMap(EGameMode::ASIA, {0}, 500);
    game.vendors.mediation->inter->RunOut();
}

void EventFixture::UseSmallContent() {
    game.UseMap(CountriesInAColumn({0, 0}));
    game.SetStartingSoft(1'000'000);
    game.EditBalance([](Balance& a_balance) {
        EventsConfig& events = a_balance.eventsConfig;
        events.openedContinentsForEventAvailable = 2;
        events.prolongSeconds = kProlong;
        events.possibleTimes = {{400, 0}, {500, 0}, {600, 0}};
        events.possibleEvents.clear();
        // The order of the list is the order of the days. Two sectors match the two countries of
        // the map, which makes one completed country 50%.
        for (const EGameMode mode : {EGameMode::EVENT_MEDIEVAL, EGameMode::EVENT_MARS, EGameMode::EVENT_ZOMBIE})
            events.possibleEvents.push_back({mode, 24 * 60 * 60, kBudget, /*totalSectors=*/2});
    });
}

void EventFixture::LaunchToIntro(double a_secondsAway) {
    game.Launch(a_secondsAway);
    AwaitPopup("EventPanel");
}

void EventFixture::AwaitPopup(std::string_view a_name, double a_secondsAtMost) {
    // A popup is active from the start of its opening movement, so being active is not enough; it
    // must also have stopped showing.
    const auto isOpen = [&] { return IsShown(a_name) && !game.Find(a_name).Require<Orlix::PopupPanel>().IsShowing(); };
    Require(game.AdvanceUntil(isOpen, a_secondsAtMost), a_name, "did not open");
}

void EventFixture::Dismiss(std::string_view a_button) {
    Require(game.Tap(a_button), a_button, "cannot be reached");
    Require(game.AdvanceUntil([&] { return !IsShown(a_button); }), a_button, "closed nothing");
}

void EventFixture::Travel(std::string_view a_button) {
    // The reference turns empty when the old map's controller is destroyed. Without waiting for
    // that, AwaitMap could be content with the map that is being left.
    const Ref<GameController> before = game.Controller();
    Require(game.Tap(a_button), a_button, "cannot be reached");
    Require(game.AdvanceUntil([&] { return !before; }), a_button, "led nowhere");
    game.AwaitMap();
}

void EventFixture::OpenIntro() {
    Require(game.Tap("EventButton"), "The event button", "cannot be reached");
    AwaitPopup("EventPanel");
}

void EventFixture::Play() {
    Travel("EventPanel/Play");
    game.Choose("PT");
}

// Expects the first country to be owned, since the link that joins the two starts there.
void EventFixture::CompleteSecondCountry() {
    game.BuyCountry("ES");
    game.Drag({0, 0}, {1, 0});
    game.LinkCountry(1);
}

void EventFixture::Leave() {
    Require(game.Tap("LeaveButton"), "The leave button", "cannot be reached");
    AwaitPopup("LeaveEventPanel");
    // "No" answers whether to stay, so it is the button that leaves.
    Travel("LeaveEventPanel/No");
}

void EventFixture::SetTimeOfDay(std::chrono::seconds a_time) {
    // Keeps the date and replaces the time, which can also move the clock back.
    game.clock->SetUtc(std::chrono::floor<std::chrono::days>(game.clock->UtcNow()), a_time);
}

bool EventFixture::IsShown(std::string_view a_path) const {
    // An object that does not exist counts as not shown.
    const SceneObject* object = game.TryFind(a_path);
    return object && object->IsActive();
}

std::string EventFixture::TextOf(std::string_view a_path) const {
    return game.Find(a_path).Require<Label>().Text();
}

const EventData& EventFixture::Current() const {
    return game.Controller().eventsController->CurrentEvent();
}

BestEventData EventFixture::Best() const {
    return game.Controller().User().bestEventData.value();
}

std::vector<EventFixture::Row> EventFixture::OpenBoard(std::string_view a_day) {
    const std::string board = fmt::format("{}sBoard", a_day);
    Require(game.Tap(fmt::format("EventPanel/{}", a_day)), a_day, "cannot be reached");
    AwaitPopup(board);
    game.Advance(0.6);  // The last row has slid in by then.

    std::vector<UIPlayerView*> views = game.Find(board).GetAllInChildren<UIPlayerView>();
    // The largest height comes first, since y grows upwards. The order in the scene need not be
    // the order on the screen.
    std::ranges::sort(views, std::greater(), [](const UIPlayerView* a_view) { return a_view->Object().Position().y; });
    std::vector<Row> rows;
    for (const UIPlayerView* view : views)
        rows.push_back({view->m_placeText->Text(), view->m_playerName->Text(), view->m_starsText->Text(),
                        view->m_timeText->Text()});
    return rows;
}
