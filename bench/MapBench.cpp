// The largest map with every country owned, every star linked and at the top level, and all carts under way.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "bench/SecondsToDraw.h"
#include "game/skymap/SkyMap.h"
#include "platform/desktop/Offscreen.h"
#include "platform/desktop/SdlSurface.h"
#include "platform/draw/DrawList.h"
#include "tests/support/game/GameDriver.h"

namespace {

/// A minute of play.
constexpr int kFrames = 3600;
constexpr int kDrawnFrames = 300;

/// The country in the thick of the map that the camera looks at, and the drags start in.
constexpr const char* kCountry = "IN";

void StartFullMap(GameDriver& a_game) {
    a_game.Plant("UserData", R"({"continentCode": "ASIA", "tutorStep": 5})");
    a_game.PlantLinkedMap(Nerin::EGameMode::ASIA, {}, /*a_soft=*/1, Nerin::StarData::kMaxLevel);
    a_game.Launch();
    a_game.PanTo(a_game.Country(kCountry).GetCenterPosition());
    a_game.Advance(10);
}

/// a_frame runs one frame and gives the seconds that count.
template <class Frame>
void Measure(benchmark::State& a_state, Frame a_frame) {
    std::vector<double> seconds;
    for ([[maybe_unused]] auto iteration : a_state)
        a_state.SetIterationTime(seconds.emplace_back(a_frame()));

    std::ranges::sort(seconds);
    a_state.counters["p99_ms"] = 1000 * seconds[seconds.size() * 99 / 100];
}

double SecondsToStep(GameDriver& a_game) {
    const auto start = std::chrono::steady_clock::now();
    a_game.Step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Without drawing, a frame is to take at most 1 ms, and 2 ms at the 99th percentile.

void FullMapAtRest(benchmark::State& a_state) {
    GameDriver game;
    StartFullMap(game);
    Measure(a_state, [&] { return SecondsToStep(game); });
}
BENCHMARK(FullMapAtRest)->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMillisecond);

/// The finger circles its star once in two seconds, so the beam sweeps over some hundred others.
void FullMapWhileDragging(benchmark::State& a_state) {
    constexpr float kRadius = 250;
    constexpr float kDegreesPerFrame = 3;

    GameDriver game;
    StartFullMap(game);
    game.ZoomOut();
    const Vec2 start = game.PointOf({game.Country(kCountry).Data()->childIdx, 0});
    game.Press(start);

    float angle = 0;
    Measure(a_state, [&] {
        angle += kDegreesPerFrame * kRadiansPerDegree;
        Pointer::PostMove(0, start + kRadius * Vec2(std::cos(angle), std::sin(angle)));
        return SecondsToStep(game);
    });
    if (!game.Find("Beam").IsActive())
        a_state.SkipWithError("The drag planned nothing");
}
BENCHMARK(FullMapWhileDragging)->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMillisecond);

/// Only the drawing, at 540 by 960. 60 frames a second leave 16 ms for it.
void DrawingTheFullMap(benchmark::State& a_state, bool a_bWidest) {
    GameDriver game;
    StartFullMap(game);
    if (a_bWidest)
        game.ZoomOut();

    const Offscreen offscreen(game.display->size);
    auto& surface = static_cast<SdlSurface&>(offscreen.GetSurface());
    const auto drawFrame = [&] {
        game.Step();
        return SecondsToDraw(surface.Handle(), [&] { DrawList::Get().Paint(surface); });
    };
    drawFrame();  // The first reads the sprites.
    Measure(a_state, drawFrame);
}
BENCHMARK_CAPTURE(DrawingTheFullMap, closest, false)
    ->UseManualTime()
    ->Iterations(kDrawnFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawingTheFullMap, widest, true)
    ->UseManualTime()
    ->Iterations(kDrawnFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
