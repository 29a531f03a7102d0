/*
 * Plays the game from a test as a player would. Balance, maps and records are put in place first,
 * then Launch boots the game and waits for a map that has come to rest. Moves on the map go
 * through Reach, which closes popups and pans until the target is clear of the bars, and only then
 * are positions turned into screen points. Long waits run in long frames through Hurry and
 * HurryUntil. A step that cannot be done throws with a message, so a test stops where it went
 * wrong.
 */
#include "tests/support/game/GameDriver.h"

#include <algorithm>
#include <numeric>
#include <ostream>
#include <stdexcept>

#include "app/Boot.h"
#include "game/flow/GameInstance.h"
#include "game/flow/NerinExtra.h"
#include "game/flow/SaveControl.h"
#include "game/skymap/CameraController.h"
#include "game/skymap/InputControl.h"
#include "game/skymap/SkyMap.h"
#include "game/skymap/Star.h"
#include "game/skymap/UnlockSectorCanvas.h"
#include "game/skymap/UnlockZoneCanvas.h"
#include "platform/Button.h"
#include "platform/Collider.h"
#include "platform/Content.h"
#include "platform/Scenes.h"
#include "toolkit/core/Persistence.h"
#include "toolkit/ui/PopupPanel.h"

using namespace Nerin;

namespace {

// A wait of 2 seconds takes about 20 frames of this length.
constexpr double kLongFrame = 0.1;
constexpr double kOpeningZoomSeconds = 2.1;
/// The last star of a new country has popped in by then.
constexpr double kStarsAppearSeconds = 1.2;
constexpr int kDragFrames = 6;

constexpr std::string_view kBalanceFile = "balance.json";

std::string MapFileOf(EGameMode a_mode) {
    return fmt::format("maps/{}.json", EnumName(a_mode));
}

void Require(bool a_bHolds, std::string_view a_failure) {
    if (!a_bHolds)
        throw std::runtime_error(std::string(a_failure));
}

}  // namespace

// Prints the third star of the second sector as 1:2, counting from zero.
std::ostream& Nerin::operator<<(std::ostream& a_stream, StarSectorPair a_star) {
    return a_stream << a_star.sectorID << ':' << a_star.starID;
}

// With SHIPPED the balance stays as the content has it. Otherwise these fixed values replace it,
// and sums worked out in a test do not depend on the shipped ones.
GameDriver::GameDriver(EPrices a_prices) {
    if (a_prices == EPrices::SHIPPED)
        return;

    SetStartingSoft(280);
    EditBalance([](Balance& a_balance) {
        a_balance.m_unlockSectorBaseCost = 300;
        a_balance.upgradeConfig.m_defaultUpgradePrice = {60, 180};
        a_balance.upgradeConfig.productionParams = {{1, 1}, {2, 1}, {4, 1}};
        a_balance.NextRegionOpenedPrecent = 50;
    });
}

// Before a start

void GameDriver::UseMap(const TestMap& a_map) {
    // Every map mode gets the same test map, so SwitchTo finds it there as well.
    for (const EGameMode mode : EnumValues<EGameMode>()) {
        if (IsMapMode(mode))
            ContentFiles().Override(MapFileOf(mode), a_map.ToJson(mode));
    }
}

// The whole balance goes back as the override, so fields that a_edit leaves alone keep the values
// they were loaded with.
void GameDriver::EditBalance(const std::function<void(Balance&)>& a_edit) {
    auto balance = ContentFiles().Load<Balance>(kBalanceFile);
    a_edit(balance);
    ContentFiles().Override(kBalanceFile, ToJson(balance));
}

void GameDriver::SetStartingSoft(int a_soft) {
    EditBalance([&](Balance& a_balance) {
        // The result is used without a check: the starting inventory must already have a SOFT
        // entry.
        Orlix::GetFirstWithTypeUID(a_balance.m_initialSkyInventory, {"Resource", "SOFT"})->amount = a_soft;
    });
}

void GameDriver::Plant(std::string_view a_key, std::string_view a_json) {
    Prefs().SetString(a_key, a_json);
    Prefs().Commit();
}

// Plants a save in which the stars of each chosen country form one chain, all at a_level. An empty
// list of countries means the whole map.
void GameDriver::PlantLinkedMap(EGameMode a_mode, std::vector<int> a_countries, BigInt a_soft, int a_level) {
    auto map = ContentFiles().Load<SkyConfig>(MapFileOf(a_mode));
    map.OnEnable();
    if (a_countries.empty()) {
        a_countries.resize(map.allSectors.size());
        std::iota(a_countries.begin(), a_countries.end(), 0);
    }

    SkySave save{.continentCode = a_mode, .softNum = Nerin::Soft(a_soft)};
    for (const int country : a_countries) {
        SectorData& sector = *save.userSectors.emplace_back(std::make_shared<SectorData>());
        sector.SetData(map.GetSectorDataByChildIdx(country));
        // Counted after the new sector went in, so the first country gets 0 and the second 1.
        sector.levelByOpened = std::ssize(save.userSectors) - 1;
        for (const auto& star : sector.stars) {
            star->lvl = a_level;
            // Each star names the one before it: in country 3, star 2 points to 3:1 and star 1 to
            // 3:0. Star 0 starts the chain and names none.
            if (star->starID > 0)
                star->connectedStars = {{country, star->starID - 1}};
        }
    }
    save.Repair(map);  // Adds the zones.
    Plant(SaveControl::MapKey(a_mode), ToJson(save));
}

// Starting

void GameDriver::Launch(double a_secondsAway) {
    // Ends a running game first, so a second Launch acts as a restart. The clock moves on only
    // after that: with 3600 the game finds that it was away for an hour.
    Quit();
    const std::string_view profile = Constants::SaveKeys::USER_DATA;
    // Planted only when there is neither a plain nor an encrypted profile, or a restart would wipe
    // the progress of the run before.
    if (bSkipTutorial && !Prefs().Has(profile) && !Prefs().Has(Orlix::Persistence::EncryptedKey(profile)))
        Plant(profile, R"({"tutorStep": 5})");

    clock->Advance(a_secondsAway);
    Start(Boot);
    // The condition does some of the work: it taps Accept whenever the terms panel is up. A start
    // without the panel passes through the same wait.
    HurryUntil(
        [this] {
            if (const SceneObject* accept = TryFind("TermsCanvas/Accept"); accept && accept->IsActive())
                Tap(*accept);
            return GameController::Exist();
        },
        "the game scene");
    AwaitMap();
}

void GameDriver::AwaitMap() {
    // One frame passes before the first check, which would otherwise judge the scene just as
    // SwitchTo left it.
    Step();
    HurryUntil([] { return GameController::Exist() && GameController::I().SkyMap; }, "the map");
    // Star positions become screen points through the current view, so a tap aimed during the
    // opening zoom could miss.
    Hurry(kOpeningZoomSeconds);
}

// An empty code keeps whatever the chooser has selected by itself.
void GameDriver::Choose(std::string_view a_code) {
    ClosePopups();
    // The flag may be scrolled out of sight.
    if (!a_code.empty())
        Find(fmt::format("Chooser/{}", a_code)).Require<Button>().e_onClick.Raise();
    // Unlike the flag, this button gets a real tap, so a chooser that is covered fails here.
    Require(Tap("Chooser/Choose"), "The chooser's button cannot be reached");
    Hurry(kStarsAppearSeconds);
}

void GameDriver::StartOn(const TestMap& a_map, int a_soft) {
    UseMap(a_map);
    SetStartingSoft(a_soft);
    Launch();
    Choose();
}

void GameDriver::SwitchTo(EGameMode a_mode) {
    GameInstance::I().SwitchGameMode(a_mode);
    GameInstance::I().ReloadScene();
    AwaitMap();
}

void GameDriver::Hurry(double a_seconds) {
    const double usual = std::exchange(frameSeconds, kLongFrame);
    Advance(a_seconds);
    frameSeconds = usual;
}

void GameDriver::HurryUntil(const std::function<bool()>& a_condition, std::string_view a_what) {
    const double usual = std::exchange(frameSeconds, kLongFrame);
    const bool bReached = AdvanceUntil(a_condition, 20);
    // Put back before the check can throw, so a test that catches the failure goes on with its
    // usual frames.
    frameSeconds = usual;
    Require(bReached, fmt::format("Waited in vain for {}", a_what));
}

// Playing

void GameDriver::Drag(StarId a_from, StarId a_to) {
    DragAndHold(a_from, a_to);
    Release();
}

void GameDriver::DragAndHold(StarId a_from, StarId a_to) {
    // Both ends are brought into view before the press, because panning uses the pointer itself.
    Reach(Star(a_from).Position(), Star(a_to).Position());
    Press(PointOf(a_from));
    // Six even steps: the third is halfway and the sixth lands on the target. The points are
    // worked out anew for each step, in case the view moves during the drag.
    for (int frame = 1; frame <= kDragFrames; ++frame)
        MoveTo(glm::mix(PointOf(a_from), PointOf(a_to), static_cast<float>(frame) / kDragFrames));
}

void GameDriver::TapStar(StarId a_star) {
    Reach(Star(a_star).Position(), Star(a_star).Position());
    Tap(PointOf(a_star));
}

void GameDriver::LinkCountry(int a_country) {
    // Four stars take three drags, 0 to 1, 1 to 2 and 2 to 3. A country with one star or none
    // takes no drag.
    const int stars = std::ssize(Controller().SkyMap->AllSectors().at(a_country)->AllStars());
    for (int star = 0; star + 1 < stars; ++star)
        Drag({a_country, star}, {a_country, star + 1});
}

void GameDriver::TapCountryTag(std::string_view a_code) {
    TapOnMap(Country(a_code).m_unlockSectorCanvas->Object());
}

void GameDriver::BuyCountry(std::string_view a_code) {
    Hurry(Country(a_code).m_unlockSectorCanvas->TickDeltaTimeInSec);  // The tag notices new money at its next tick.
    TapCountryTag(a_code);
    // Checked straight after the tap, so a lack of money shows up here and not in a later step.
    Require(Country(a_code).IsOwned(), fmt::format("{} was not bought", a_code));
    Hurry(kStarsAppearSeconds);
}

void GameDriver::TapZoneTag(int a_zone) {
    const auto tags = Scenes::FindAll<UnlockZoneCanvas>();
    // Looks for the tag by its zone index, as its place in the list of found tags says nothing
    // about the zone.
    const auto tag = std::ranges::find(tags, a_zone, &UnlockZoneCanvas::Index);
    Require(tag != tags.end(), fmt::format("Zone {} has no price tag", a_zone));
    TapOnMap((*tag)->Object());
    Hurry(kStarsAppearSeconds);
}

void GameDriver::TapOnMap(const SceneObject& a_object) {
    Reach(a_object.Position(), a_object.Position());
    Require(Tap(a_object), fmt::format("{} is hidden or covered", a_object.Name()));
}

void GameDriver::ClosePopups() {
    // Each check asks every open popup to close, and only a check that finds none ends the wait. A
    // popup that opens because another closed is dealt with in the same way.
    HurryUntil(
        [] {
            const auto popups = Scenes::FindAll<Orlix::PopupPanel>();
            for (Orlix::PopupPanel* popup : popups)
                popup->Close();
            return popups.empty();
        },
        "the popups to close");
}

void GameDriver::Reach(Vec2 a_first, Vec2 a_second) {
    ClosePopups();
    const Rect view = View::Current().Bounds();
    // The middle 90 percent of the width and 52 percent of the height: in a view of 10 by 20 units
    // that is 9 by 10.4.
    const Rect clearOfTheBars = Rect::Around(view.Center(), view.Size() * Vec2(0.9f, 0.52f));
    if (!clearOfTheBars.Contains(a_first) || !clearOfTheBars.Contains(a_second))
        PanTo((a_first + a_second) / 2.f);
}

// Drags the map against the wanted direction: at 50 pixels to a unit, a point 2 units right of the
// view's centre needs the pointer to end 100 pixels left of where it was pressed.
void GameDriver::PanTo(Vec2 a_worldPoint) {
    const Vec2 from = FreePoint();
    const View view = View::Current();
    Press(from);
    // Goes past the drag threshold first, so that even a short pan counts as a drag and not as a
    // tap.
    MoveTo(from + 2 * Pointer::kDragThreshold);
    MoveTo(from - (a_worldPoint - Vec2(view.position)) * view.PixelsPerUnit());
    Release();
}

// Finds a place where a press takes hold of the map. The uppermost object there must belong to the
// sky map, and no star may lie under it, since a drag from a star makes a link.
Vec2 GameDriver::FreePoint() const {
    constexpr int kTries = 40;
    const View view = View::Current();
    for (int i = 0; i < kTries; ++i) {
        // Walks a slanted line across the middle of the screen: try 0 is at 5 percent of the width
        // and 30 percent of the height, and try 20 is the exact centre.
        const Vec2 point = view.screen * glm::mix(Vec2(0.05f, 0.3f), Vec2(0.95f, 0.7f), float(i) / kTries);
        const SceneObject* hit = Pointer::ObjectAt(point);
        const bool bOnStar = !Physics::RayTest({view.ScreenToWorld(point), view.position.z}, "Star").empty();
        if (hit && hit->IsWithin(Controller().SkyMap->Object()) && !bOnStar)
            return point;
    }
    throw std::runtime_error("Something covers the map");
}

// The upper limit of the view size is the widest view, and the lower one, used by ZoomIn, is the
// closest.
void GameDriver::ZoomOut() {
    TurnWheelUntil(-1, Controller().inputControl->CameraCTR().GetCameraScaleLimits().y);
}

void GameDriver::ZoomIn() {
    TurnWheelUntil(1, Controller().inputControl->CameraCTR().GetCameraScaleLimits().x);
}

void GameDriver::TurnWheelUntil(float a_direction, float a_size) {
    constexpr float kNotches = 4;
    constexpr double kPinchSeconds = 0.6;
    HurryUntil(
        [&] {
            // Each check turns the wheel once more and lets the zoom run on. The free point is
            // looked up every time, as the stars move under the pointer while the view changes.
            Wheel(FreePoint(), a_direction * kNotches);
            Advance(kPinchSeconds);
            // An exact comparison, so a_size must be the limit itself and not a size close to it.
            return View::Current().size == a_size;
        },
        "the zoom");
}

// Short cuts

void GameDriver::SetSoft(BigInt a_soft) {
    // Adds the difference: going from 280 to 100 adds -180.
    Controller().BNums.Add(Nerin::Soft(a_soft - Soft()));
}

void GameDriver::GiveKeys(int a_keys) {
    // Adds to the keys already held, unlike SetSoft, which sets the total.
    Controller().Inventory.Add(Orlix::Item{"Resource", "KEY", a_keys});
}

// Looking

GameController& GameDriver::Controller() const {
    Require(GameController::Exist(), "No map is being played");
    return GameController::I();
}

Sector& GameDriver::Country(std::string_view a_code) const {
    for (const Ref<Sector>& sector : Controller().SkyMap->AllSectors()) {
        if (sector->Data()->countryCode == a_code)
            return *sector;
    }
    throw std::runtime_error(fmt::format("The map has no {}", a_code));
}

Star& GameDriver::Star(StarId a_star) const {
    // The sector ID serves as the index into AllSectors, and at() throws when it is out of range.
    return Controller().SkyMap->AllSectors().at(a_star.sectorID)->GetStar(a_star.starID);
}

// Holds only until the view moves, so ask again after a pan or a zoom.
Vec2 GameDriver::PointOf(StarId a_star) const {
    return View::Current().WorldToScreen(Star(a_star).Position());
}

BigInt GameDriver::Soft() const {
    return GameController::GetSoft();
}

int GameDriver::Keys() const {
    const auto keys = Controller().Inventory.Get("Resource", "KEY");
    // An inventory without a KEY entry counts as no keys.
    return keys ? keys->amount : 0;
}

std::vector<Link> GameDriver::Links() const {
    std::vector<Link> links;
    for (const Nerin::Star* star : Controller().SkyMap->Object().GetAllInChildren<Nerin::Star>()) {
        for (const Connection& link : star->Connections()) {
            // Takes a link from its lower star only, so one that both stars list appears once: 0:1
            // to 0:2 is kept, and 0:2 to 0:1 is skipped.
            if (star->Data().Id() <= link.connectedStar->Data().Id())
                links.emplace_back(star->Data().Id(), link.connectedStar->Data().Id());
        }
    }
    // Sorted, so a test can compare the list whatever order the stars were found in.
    std::ranges::sort(links);
    return links;
}

std::vector<std::string> GameDriver::Owned() const {
    std::vector<std::string> codes;
    // Reads the save, not the map, so the codes come in the order in which the save holds the
    // countries.
    for (const auto& sector : Controller().SkySave().userSectors)
        codes.push_back(sector->countryCode);
    return codes;
}

std::vector<std::string> GameDriver::Offered() const {
    std::vector<std::string> codes;
    for (const Ref<Sector>& sector : Controller().SkyMap->AllSectors()) {
        // A country counts as offered while its price tag exists and is active.
        if (sector->m_unlockSectorCanvas && sector->m_unlockSectorCanvas->Object().IsActive())
            codes.push_back(sector->Data()->countryCode);
    }
    return codes;
}

std::optional<std::string> GameDriver::Stored(std::string_view a_key) const {
    // A key with no record gives nullopt, so a test can tell it from a record that is there but
    // empty.
    const auto record = Orlix::Persistence::GetEncrypted<std::optional<Json>>(a_key);
    return record ? std::optional(record->ToString()) : std::nullopt;
}
