/*
 * Brings a game to the state that the full-map measurements start from, and times a switch to the
 * largest map. Saves are first planted in the driver's preferences, optionally copied to an SQLite
 * file that replaces those preferences, and only then is the game launched, since it has to find
 * them at its start. A state that turns out wrong ends in an exception instead of a misleading
 * figure.
 */
#include "bench/FullMap.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "app/content/MapLayout.h"
#include "bench/TimedSurface.h"
#include "game/flow/GameInstance.h"
#include "game/flow/SaveControl.h"
#include "platform/Content.h"
#include "platform/desktop/SqlitePreferenceStore.h"
#include "sdk/consent/TermsAndPrivacyPolicyFlow.h"
#include "tests/support/game/GameDriver.h"

using namespace Nerin;

namespace {

Link ShortestLink(const MapLayout& a_map, int a_first, int a_second) {
    const auto position = [&](StarId a_star) {
        const MapLayout::Country& country = a_map.allSectors[a_star.sectorID];
        const StarDataConfig& star = country.starDataConfigs[a_star.starID];
        return country.position + Vec2(star.positionX, star.positionY);
    };
    const auto length = [&](const Link& a_link) {
        return glm::distance(position(a_link.first), position(a_link.second));
    };

    std::vector<Link> links;
    for (int from = 0; from < std::ssize(a_map.allSectors[a_first].starDataConfigs); ++from) {
        for (int to = 0; to < std::ssize(a_map.allSectors[a_second].starDataConfigs); ++to)
            links.push_back({{a_first, from}, {a_second, to}});
    }
    // Tries every pair of stars, so both countries need at least one: the minimum of an empty list
    // is undefined. The link's first end is in a_first, which the caller relies on.
    return std::ranges::min(links, {}, length);
}

}  // namespace

void PlantFullMap(GameDriver& a_game, EGameMode a_mode) {
    const auto map = a_game.ContentFiles().Load<MapLayout>(fmt::format("maps/{}.json", EnumName(a_mode)));
    std::vector<int> countries(map.allSectors.size());
    std::iota(countries.begin(), countries.end(), 0);
    // Negated lengths put the farthest country first: distances of 5, 0 and 9 give the order 2, 0,
    // 1.
    std::ranges::stable_sort(countries, {},
                             [&](int a_country) { return -glm::length(map.allSectors[a_country].position); });
    a_game.PlantLinkedMap(a_mode, countries, /*a_soft=*/1, StarData::kMaxLevel);

    const std::string key = SaveControl::MapKey(a_mode);
    auto save = FromJson<SkySave>(a_game.Prefs().GetString(key));
    for (const auto& sector : save.userSectors) {
        for (const int neighbour : map.allSectors[sector->childIdx].neighbours) {
            // Neighbours name each other, so a pair is linked from its lower index alone: 3 links
            // to 7, and 7 skips 3.
            if (neighbour < sector->childIdx)
                continue;
            const auto [own, far] = ShortestLink(map, sector->childIdx, neighbour);
            sector->stars[own.starID]->connectedStars.push_back(far);
        }
    }
    save.isCompleted = true;
    a_game.Plant(key, ToJson(save));
}

void PlantFullGame(GameDriver& a_game) {
    a_game.Plant(Constants::SaveKeys::USER_DATA,
                 fmt::format(R"({{"continentCode": "{}", "tutorStep": 5}})", EnumName(kLargestMap)));
    PlantFullMap(a_game, kLargestMap);
}

std::shared_ptr<Preferences> CopyToDatabase(const GameDriver& a_game, const std::filesystem::path& a_file) {
    auto stored = std::make_shared<Preferences>(std::make_shared<SqlitePreferenceStore>(a_file));
    // Only these two keys are carried over. Anything else that a measurement plants stays out of
    // the database.
    for (const std::string& key : {std::string(Constants::SaveKeys::USER_DATA), SaveControl::MapKey(kLargestMap)})
        stored->SetString(key, a_game.Prefs().GetString(key));
    stored->SetInt(Tarvex::TermsAndPrivacyPolicyFlow::TermsAcceptedKey, 1);
    stored->Commit();
    return stored;
}

void LaunchAndWarmUp(GameDriver& a_game) {
    a_game.Launch();
    a_game.PanTo(kMiddleOfMap);
    a_game.Advance(10);
    a_game.ClosePopups();
    // The map was planted with a balance of 1, so anything above that was earned since the launch.
    Require(a_game.Soft() > 1, "The carts earn nothing");
}

std::shared_ptr<Preferences> LaunchFullGameOnDatabase(GameDriver& a_game, const std::filesystem::path& a_folder) {
    PlantFullGame(a_game);
    auto database = CopyToDatabase(a_game, a_folder / "preferences.db");
    // Must come before the launch, or the game would start on the driver's own preferences.
    a_game.services.Provide<Preferences>(database);
    LaunchAndWarmUp(a_game);
    return database;
}

double MillisecondsToLoad(GameDriver& a_game, const TimedSurface& a_surface) {
    // Turns empty once the old scene's controller is gone. Without that test the old map, already
    // initialized, would end the wait at once.
    const Ref<GameController> left = a_game.Controller();
    const auto drawnWithTheMap = [&] {
        a_surface.DrawFrame();
        return !left && a_game.Controller().IsSkyMapInitialized();
    };
    return Milliseconds([&] {
        GameInstance::I().SwitchGameMode(kLargestMap);
        GameInstance::I().ReloadScene();
        a_game.Step();
        Require(a_game.AdvanceUntil(drawnWithTheMap), "The map does not load");
    });
}

void Require(bool a_bHolds, const char* a_failure) {
    if (!a_bHolds)
        throw std::runtime_error(a_failure);
}
