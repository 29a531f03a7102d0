// The same countries with four times the stars in them, as far apart as before.

#include "app/content/MapLayout.h"
#include "bench/FullMap.h"
#include "bench/Report.h"
#include "bench/Timing.h"
#include "game/flow/GameInstance.h"
#include "platform/Content.h"
#include "tests/support/game/GameDriver.h"

using namespace Nerin;

namespace {

/// A grid of 48 countries, each with that many rows of 3/2 as many stars. With 2 it has more than the largest map.
TestMap GridOfCountries(const MapLayout& a_codes, int a_rows) {
    constexpr int kCountries = 48, kCountriesInARow = 6;
    constexpr float kStarsApart = 0.25f;
    const int columns = a_rows * 3 / 2;
    const Vec2 size = Vec2(columns, a_rows) * kStarsApart;

    TestMap map;
    for (int i = 0; i < kCountries; ++i) {
        const Vec2 corner = Vec2(i % kCountriesInARow, i / kCountriesInARow) * size;
        auto& country = map.countries.emplace_back(
            TestMap::Country{.code = a_codes.allSectors.at(i).countryCode, .land = {corner, corner + size}});
        for (int star = 0; star < a_rows * columns; ++star) {
            // To and fro, so that every link within a country is as long as any other.
            const int row = star / columns, column = row % 2 == 0 ? star % columns : columns - 1 - star % columns;
            country.stars.push_back(corner + (Vec2(column, row) + 0.5f) * kStarsApart);
        }
        if (i > 0)
            map.Border(i % kCountriesInARow > 0 ? i - 1 : i - kCountriesInARow, i);
    }
    return map;
}

/// In milliseconds.
struct Costs {
    Samples frame, load, save;
};

void AddRound(Costs& io_costs, int a_rows) {
    constexpr int kFrames = 900, kSaves = 5;

    GameDriver game;
    const std::string file = fmt::format("maps/{}.json", EnumName(kLargestMap));
    game.UseMap(GridOfCountries(game.ContentFiles().Load<MapLayout>(file), a_rows));
    PlantFullGame(game);
    LaunchAndWarmUp(game);

    io_costs.frame.Add(Milliseconds([&] { game.Step(kFrames); }) / kFrames);
    for (int save = 0; save < kSaves; ++save)
        io_costs.save.Add(Milliseconds(GameInstance::Save));
    io_costs.load.Add(Milliseconds([&] {
        const Ref<GameController> left = game.Controller();
        GameInstance::I().ReloadScene();
        Require(game.AdvanceUntil([&] { return !left && game.Controller().IsSkyMapInitialized(); }),
                "The map does not load");
    }));
}

/// The two sizes take turns, so that both meet the same load.
void FourTimesTheStars() {
    constexpr int kRounds = 5;
    Costs small, large;
    for (int round = 0; round < kRounds; ++round) {
        AddRound(small, 2);
        AddRound(large, 4);
    }
    const auto report = [&](const std::string& a_what, Samples Costs::*a_cost) {
        Report("1,152 stars against 288: " + a_what, (large.*a_cost).Median() / (small.*a_cost).Median(), "x",
               AtMost(4.5));
    };
    report("a frame without drawing", &Costs::frame);
    report("loading", &Costs::load);
    report("saving", &Costs::save);
}
MEASUREMENT(FourTimesTheStars);

}  // namespace
