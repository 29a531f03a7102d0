#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/flow/Configs.h"
#include "game/flow/GameController.h"
#include "platform/Camera.h"
#include "tests/support/Driver.h"
#include "tests/support/ScriptedVendors.h"
#include "tests/support/game/TestMap.h"

/// A star by its country's child index and its own index: {1, 2} is the third star of the second country.
using StarId = Nerin::StarSectorPair;
/// The lower star first.
using Link = std::pair<StarId, StarId>;

namespace Nerin {
class Sector;
class Star;
std::ostream& operator<<(std::ostream& a_stream, StarSectorPair a_star);
}  // namespace Nerin

/// Boots the real game and plays it with a finger. What goes wrong on the way throws, which fails the test.
///
///     game.StartOn(CountriesInAColumn({0, 0}), /*soft=*/1000);
///     game.Drag({0, 0}, {0, 2});
///     game.BuyCountry("ES");
class GameDriver : public Driver {
public:
    /// FIXED keeps the figures that tests work out by hand true when the balance is tuned: 280 to start with, 300 for
    /// the second country, 60 and 180 for upgrades that double a star's earning, and half a continent opens the next.
    enum class EPrices { FIXED, SHIPPED };
    explicit GameDriver(EPrices a_prices = EPrices::FIXED);

    // Before a start. Without UseMap the real maps are played, which takes longer to boot.

    /// Stands in for all nine maps.
    void UseMap(const TestMap& a_map);
    void EditBalance(const std::function<void(Nerin::Balance&)>& a_edit);
    void SetStartingSoft(int a_soft);
    /// Stores that JSON text as a saved record ("UserData", "SkyMapEUROPE"), in the plain form that is read first.
    void Plant(std::string_view a_key, std::string_view a_json);
    /// Plants a save in which those countries are owned, in that order, and each star is linked to the next of its
    /// country. It works for the real maps and for a test map. With no list, every country is owned.
    void PlantLinkedMap(Nerin::EGameMode a_mode, std::vector<int> a_countries, BigInt a_soft, int a_level = 0);

    // Starting

    /// Quits if need be, lets that much time pass, boots, accepts the terms if they are shown, and waits until the map
    /// or the chooser is up and the camera has come to rest.
    void Launch(double a_secondsAway = 0);
    /// Picks that country in the chooser, or else the one that it preselects, and waits for its stars.
    void Choose(std::string_view a_code = {});
    /// All of the above: a new game on that map, with that money, in its first country.
    void StartOn(const TestMap& a_map, int a_soft);
    /// Changes the map as the screens do, and waits as Launch does.
    void SwitchTo(Nerin::EGameMode a_mode);
    /// Waits as Launch does, after something that reloads the scene.
    void AwaitMap();

    // Playing. Those that reach for a star or a tag first close any popup, and pan if it is not in the middle part of
    // the screen.

    void Drag(StarId a_from, StarId a_to);
    /// Between two points of the screen, without panning.
    void Swipe(Vec2 a_from, Vec2 a_to) { Driver::Drag(a_from, a_to); }
    /// As Drag, but the finger stays down until Release.
    void DragAndHold(StarId a_from, StarId a_to);
    void TapStar(StarId a_star);
    /// Links each star of the country to the next. The first must be connected.
    void LinkCountry(int a_country);
    /// Taps the country's price tag, whether it offers a price or an ad.
    void TapCountryTag(std::string_view a_code);
    /// Taps the tag, and waits for the country's stars. Throws unless it was bought.
    void BuyCountry(std::string_view a_code);
    /// Taps the zone's price tag, and waits for the tags and stars that follow.
    void TapZoneTag(int a_zone);
    /// Drags the map until that point of the world is in the middle of the screen, or a border stops it.
    void PanTo(Vec2 a_worldPoint);
    void ClosePopups();
    /// Turns the wheel until the camera is at its widest, or at its closest.
    void ZoomOut();
    void ZoomIn();

    // Short cuts past the game's rules

    void SetSoft(BigInt a_soft);
    void GiveKeys(int a_keys);

    // Looking

    Nerin::GameController& Controller() const;
    Nerin::Sector& Country(std::string_view a_code) const;
    Nerin::Star& Star(StarId a_star) const;
    /// On the screen.
    Vec2 PointOf(StarId a_star) const;
    /// A point of the screen at which a press reaches the map itself.
    Vec2 FreePoint() const;
    BigInt Soft() const;
    int Keys() const;
    /// Each once, sorted.
    std::vector<Link> Links() const;
    /// Codes, in the order opened.
    std::vector<std::string> Owned() const;
    /// The codes of the countries whose price tags are shown, by child index.
    std::vector<std::string> Offered() const;
    /// The JSON text of a saved record, or nothing. The application must be running.
    std::optional<std::string> Stored(std::string_view a_key) const;

    ScriptedVendors vendors{services};
    /// Unless a profile is stored, Launch plants one that is past the tutorial, whose camera moves would hold up a
    /// test.
    bool bSkipTutorial = true;

private:
    /// Runs long frames, to get through a wait quickly.
    void Hurry(double a_seconds);
    void HurryUntil(const std::function<bool()>& a_condition, std::string_view a_what);
    void Reach(Vec2 a_first, Vec2 a_second);
    void TapOnMap(const SceneObject& a_object);
    void TurnWheelUntil(float a_direction, float a_size);
};
