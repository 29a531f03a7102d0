// The same countries with four times the stars in them, as far apart as before.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <fmt/ranges.h>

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

constexpr const char* kTrialVariable = "TAMBERQUILL_SCALING_TRIAL";
constexpr std::string_view kTrialMark = "trial:";

/// For each cost, the larger map's median over the smaller's. The two sizes take turns, so that both meet the same
/// load.
std::array<double, 5> RatiosOfATrial() {
    constexpr int kRounds = 5;
    Costs small, large;
    for (int round = 0; round < kRounds; ++round) {
        AddRound(small, 2);
        AddRound(large, 4);
    }
    std::array<double, 5> ratios{};
    std::size_t i = 0;
    for (Samples Costs::*cost : {&Costs::frame, &Costs::drawing, &Costs::load, &Costs::save, &Costs::frameBackToBack})
        ratios.at(i++) = (large.*cost).Median() / (small.*cost).Median();
    return ratios;
}

/// Runs one trial in a process of this program's own, and reads its ratios.
std::array<double, 5> RatiosOfATrialApart() {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command =
        fmt::format("{}=1 '{}' --benchmark_filter=FourTimesTheStars 2>/dev/null", kTrialVariable, self);
    const std::unique_ptr<FILE, int (*)(FILE*)> child(popen(command.c_str(), "r"), pclose);
    Require(child != nullptr, "A trial does not start");
    std::array<double, 5> ratios{};
    bool bRead = false;
    char line[512];
    while (std::fgets(line, sizeof line, child.get())) {
        if (std::string_view(line).starts_with(kTrialMark)) {
            std::istringstream figures(line + kTrialMark.size());
            for (double& ratio : ratios)
                figures >> ratio;
            bRead = !figures.fail();
        }
    }
    Require(bRead, "A trial gives no figures");
    return ratios;
}

/// Where the kernel puts a process's memory decides how much of a map stays in the cache, and that changes from one
/// process to the next by more than a tenth. So each trial is a process of its own, and the figure is their median.
void FourTimesTheStars() {
    if (std::getenv(kTrialVariable)) {
        fmt::print("{} {}\n", kTrialMark, fmt::join(RatiosOfATrial(), " "));
        return;
    }
    constexpr int kTrials = 5;
    std::array<Samples, 5> ratios;
    for (int trial = 0; trial < kTrials; ++trial) {
        const std::array<double, 5> figures = RatiosOfATrialApart();
        for (std::size_t i = 0; i < figures.size(); ++i)
            ratios.at(i).Add(figures.at(i));
    }
    const auto report = [&](const std::string& a_what, std::size_t a_cost, std::optional<Limit> a_limit) {
        Report("1,152 stars against 288: " + a_what, ratios.at(a_cost).Median(), "x", a_limit);
    };
    report("a frame, its drawing aside", 0, AtMost(4.5));
    report("its drawing, with all in view", 1, AtMost(4.5));
    report("loading, up to the first picture", 2, AtMost(4.5));
    report("saving", 3, AtMost(4.5));
    // With no drawing between them, the smaller map stays in the core's own cache and the larger does not. That
    // compares two kinds of memory more than two sizes, and no player's frames run so.
    report("undrawn frames back to back", 4, std::nullopt);
}
MEASUREMENT(FourTimesTheStars);

}  // namespace
