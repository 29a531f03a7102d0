/*
 * Checks what must hold of a running game, and brings it back to where the map can be played.
 * FindTheWayOn asks Obstacle what is in the way, taps one of the kWaysOn buttons if it can reach
 * one and steps the game, until nothing is left. It runs CheckRules in each such round, so a
 * broken rule shows while popups are still open. CheckKeys and Achievements read the controller
 * and its map, so they need a map that is up.
 */
#include "tests/robustness/Rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "game/flow/GameInstance.h"
#include "game/skymap/InputControl.h"
#include "game/skymap/SkyMap.h"
#include "game/skymap/Star.h"
#include "platform/Button.h"
#include "platform/Scenes.h"
#include "platform/TextField.h"
#include "platform/Time.h"
#include "tests/support/game/GameDriver.h"
#include "toolkit/ui/PopupPanel.h"

using namespace Nerin;

namespace {

// Measured on the clock of the GameDriver, from the call of FindTheWayOn.
constexpr double kPatienceSeconds = 40;
constexpr double kLongFrame = 0.25;

/// The buttons that lead on without an ad, the most harmless first.
constexpr std::string_view kWaysOn[] = {"Accept", "Decline", "Continue", "Collect", "Close", "Choose", "Exit", "No"};

std::vector<const Star*> Stars(const GameDriver& a_game) {
    std::vector<const Star*> stars;
    for (const Ref<Sector>& country : a_game.Controller().SkyMap->OpenSectors()) {
        for (const Ref<Star>& star : country->AllStars())
            stars.push_back(star.Get());
    }
    return stars;
}

std::string NameOf(StarId a_star) {
    return fmt::format("{}:{}", a_star.sectorID, a_star.starID);
}

// The pointer may find a_object itself or something within it; a hit on anything else means that
// it is covered. A middle that lies off the screen counts as out of reach.
bool CanTap(const GameDriver& a_game, const SceneObject& a_object) {
    const Vec2 point = a_game.ScreenPoint(a_object);
    const SceneObject* hit = Rect{Vec2(0), View::Current().screen}.Contains(point) ? Pointer::ObjectAt(point) : nullptr;
    return hit && hit->IsWithin(a_object);
}

/// Empty when nothing is in the player's way.
std::string Obstacle(const GameDriver& a_game) {
    // The first check that fails names the obstacle. This one has to lead, since those below use
    // the map's buttons and controller.
    if (!IsMapUp())
        return "no map is up";
    if (const auto* popup = Scenes::Find<Orlix::PopupPanel>())
        return popup->Object().Name() + " is open";
    if (Time::Scale() != 1)
        return "time stands still";

    for (const char* button : {"SettingsButton", GameInstance::IsEvent() ? "LeaveButton" : "ContinentsButton"}) {
        if (!CanTap(a_game, a_game.Find(button)))
            return fmt::format("{} cannot be reached", button);
    }
    const GameController& controller = a_game.Controller();
    if (!controller.inputControl->IsEnabled() || !controller.inputControl->CanMove())
        return "the map ignores the finger";
    const auto reachesMap = [&](float a_share) {
        // On a screen 1000 wide the two points are at 50 and 950, at half the height. One of them
        // on the map is enough.
        const SceneObject* hit = Pointer::ObjectAt(View::Current().screen * Vec2(a_share, 0.5f));
        return hit && hit->IsWithin(controller.SkyMap->Object());
    };
    return reachesMap(0.05f) || reachesMap(0.95f) ? "" : "the map is covered";
}

}  // namespace

void Require(bool a_bHolds, std::string_view a_failure) {
    if (!a_bHolds)
        throw std::runtime_error(std::string(a_failure));
}

bool IsMapUp() {
    return GameController::Exist() && GameController::I().IsSkyMapInitialized();
}

void CheckRules(GameDriver& a_game) {
    // Exceptions are checked first, so that a logged cause is reported rather than the bad value
    // it may have led to.
    const std::vector<std::string> exceptions = a_game.log.TakeExceptions();
    Require(exceptions.empty(), fmt::format("Logged exception: {}", fmt::join(exceptions, "; ")));
    Require(a_game.Soft() >= 0, "The money is negative");
    const Vec3 eye = View::Current().position;
    // One test does for all three, as a NaN or an infinity in any of them makes the sum not
    // finite.
    Require(std::isfinite(eye.x + eye.y + View::Current().size), "The camera is nowhere");
    if (!IsMapUp())
        return;

    Require(a_game.Keys() >= 0, "The keys are negative");
    bool bSomewhereToStart = false;
    for (const Star* star : Stars(a_game)) {
        bSomewhereToStart |= star->IsConnected;
        // The set starts with the star itself, so that a link from a star to itself fails as a
        // repeated one.
        std::set<const Star*> partners{star};
        for (const Connection& link : star->Connections()) {
            const Star& far = *link.connectedStar;
            Require(partners.insert(&far).second && far.HasConnection(*star),
                    fmt::format("The link {}-{} is repeated or one-sided", NameOf(star->Data().Id()),
                                NameOf(far.Data().Id())));
        }
    }
    Require(bSomewhereToStart, "There is no star to link from");
}

void CheckKeys(const GameDriver& a_game) {
    GameController& controller = a_game.Controller();
    const auto complete = std::ranges::count_if(controller.SkyMap->AllSectors(), &Sector::AreAllStarsConnected);
    // The first zone counts as free and each further one at the price for index 0. If that is 3,
    // three zones make 6 keys spent, and 8 complete countries must leave 2 in hand.
    const auto spent = (std::ssize(controller.SkySave().zonesBought) - 1) * Configs::CurrentMap().GetZoneUnlockPrice(0);
    Require(a_game.Keys() + spent == complete,
            fmt::format("{} keys in hand and {} spent, for {} complete countries", a_game.Keys(), spent, complete));
}

std::set<std::string> Achievements(const GameDriver& a_game) {
    GameController& controller = a_game.Controller();
    std::set<std::string> lines;
    for (const int zone : controller.SkySave().zonesBought)
        lines.insert(fmt::format("zone {}", zone));
    for (const Ref<Sector>& country : controller.SkyMap->OpenSectors()) {
        lines.insert(
            fmt::format("country {}, number {}", country->Data()->countryCode, country->Data()->levelByOpened));
        if (country->AreAllStarsConnected())
            lines.insert("all of " + country->Data()->countryCode);
    }
    for (const Star* star : Stars(a_game)) {
        const std::string name = NameOf(star->Data().Id());
        // A line for each level up to the present one: a star that goes from 2 to 3 gains a line
        // and loses none, where a single line with its level would be replaced.
        for (int level = 1; level <= star->Lvl(); ++level)
            lines.insert(fmt::format("upgrade {} of {}", level, name));
        // A link that both stars hold gives two lines, such as "link 0:0-0:1" and "link 0:1-0:0".
        for (const Connection& link : star->Connections())
            lines.insert(fmt::format("link {}-{}", name, NameOf(link.connectedStar->Data().Id())));
    }
    for (const Orlix::Item& boost : controller.Inventory.Items("Boost")) {
        for (int level = 1; level <= boost.amount; ++level)
            lines.insert(fmt::format("boost {} of {}", level, boost.id));
    }
    return lines;
}

std::vector<SceneObject*> TappableObjects(const GameDriver& a_game) {
    std::vector<SceneObject*> objects;
    for (const Button* button : Scenes::FindAll<Button>()) {
        if (button->IsEnabled() && button->IsInteractable())
            objects.push_back(&button->Object());
    }
    // Fields are taken whatever their state, and only have to pass the test of reach below, like
    // the buttons.
    for (const TextField* field : Scenes::FindAll<TextField>())
        objects.push_back(&field->Object());
    std::erase_if(objects, [&](const SceneObject* a_object) { return !CanTap(a_game, *a_object); });
    return objects;
}

void FindTheWayOn(GameDriver& a_game) {
    const double usual = std::exchange(a_game.frameSeconds, kLongFrame);
    const double deadline = a_game.clock->Monotonic() + kPatienceSeconds;
    for (std::string obstacle; !(obstacle = Obstacle(a_game)).empty(); a_game.Step()) {
        // This comes before the deadline, so that a broken rule is reported as such and not as a
        // missing way on.
        CheckRules(a_game);
        if (a_game.clock->Monotonic() > deadline) {
            throw std::runtime_error(
                fmt::format("There is no way on: {} (showing {})", obstacle, fmt::join(a_game.VisibleTexts(), " | ")));
        }

        // Collected anew in each round and used for one tap at most, because a tap or a step may
        // change what is on the screen.
        const std::vector<SceneObject*> buttons = TappableObjects(a_game);
        // The order of kWaysOn decides, not that of the screen: with Close and Accept both in
        // reach, Accept is tapped. If none is, the round only waits for a step.
        for (const std::string_view name : kWaysOn) {
            if (const auto found = std::ranges::find(buttons, name, &SceneObject::Name); found != buttons.end()) {
                a_game.Tap(**found);
                break;
            }
        }
    }
    a_game.frameSeconds = usual;
}
