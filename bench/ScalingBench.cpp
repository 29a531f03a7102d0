// The same countries with four times the stars in them, as far apart as before.

#include "app/content/MapLayout.h"
#include "bench/FullMap.h"
#include "bench/Report.h"
#include "bench/TimedSurface.h"
#include "game/flow/GameInstance.h"
#include "platform/Content.h"
#include "tests/support/game/GameDriver.h"

using namespace Nerin;

namespace {

/// A grid of 48 countries, each with that many rows of 3/2 as many stars. With 2 it has more than the largest map.
/// All of it is in view at the widest zoom.
TestMap GridOfCountries(const MapLayout& a_codes, int a_rows) {
    constexpr int kCountries = 48, kCountriesInARow = 6;
    constexpr float kStarsApart = 0.25f;
    const int columns = a_rows * 3 / 2;
    const Vec2 size = Vec2(columns, a_rows) * kStarsApart;
    const Vec2 whole = Vec2(kCountriesInARow, kCountries / kCountriesInARow) * size;

    TestMap map{.zoomLimits = {1, whole.x}};
    for (int i = 0; i < kCountries; ++i) {
        const Vec2 corner = Vec2(i % kCountriesInARow, i / kCountriesInARow) * size - whole / 2.f;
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
    Samples frame, drawing, frameBackToBack, load, save;
};

void AddRound(Costs& io_costs, int a_rows) {
    constexpr int kDrawnFrames = 24, kFramesBackToBack = 100, kFramesBetweenSaves = 8;

    GameDriver game;
    const std::string file = fmt::format("maps/{}.json", EnumName(kLargestMap));
    game.UseMap(GridOfCountries(game.ContentFiles().Load<MapLayout>(file), a_rows));
    PlantFullGame(game);
    LaunchAndWarmUp(game);
    game.ZoomOut();

    const TimedSurface surface(game.display->size);
    for (int frame = 0; frame < kDrawnFrames; ++frame) {
        io_costs.drawing.Add(surface.DrawFrame());
        io_costs.frame.Add(Milliseconds([&] { game.Step(); }));
        if (frame % kFramesBetweenSaves == 0)
            io_costs.save.Add(Milliseconds(GameInstance::Save));
    }
    for (int frame = 0; frame < kFramesBackToBack; ++frame)
        io_costs.frameBackToBack.Add(Milliseconds([&] { game.Step(); }));
    io_costs.load.Add(MillisecondsToLoad(game, surface));
}

/// The two sizes take turns, so that both meet the same load.
void FourTimesTheStars() {
    constexpr int kRounds = 11;
    Costs small, large;
    for (int round = 0; round < kRounds; ++round) {
        AddRound(small, 2);
        AddRound(large, 4);
    }
    const auto report = [&](const std::string& a_what, Samples Costs::*a_cost, std::optional<Limit> a_limit) {
        Report("1,152 stars against 288: " + a_what, (large.*a_cost).Median() / (small.*a_cost).Median(), "x", a_limit);
    };
    report("a frame, its drawing aside", &Costs::frame, AtMost(4.5));
    report("its drawing, with all in view", &Costs::drawing, AtMost(4.5));
    report("loading, up to the first picture", &Costs::load, AtMost(4.5));
    report("saving", &Costs::save, AtMost(4.5));
    // With no drawing between them, the smaller map stays in the core's own cache and the larger does not. That
    // compares two kinds of memory more than two sizes, and no player's frames run so.
    report("undrawn frames back to back", &Costs::frameBackToBack, std::nullopt);
}
MEASUREMENT(FourTimesTheStars);

}  // namespace
