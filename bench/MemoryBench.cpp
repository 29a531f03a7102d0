// Whether memory stays level. Textures count too where the processor draws, as they are on the heap then.

#include <malloc.h>

#include "bench/FullMap.h"
#include "bench/Report.h"
#include "bench/TimedSurface.h"
#include "platform/Time.h"
#include "tests/support/game/GameDriver.h"

using namespace Nerin;

namespace {

/// The graphics driver's own buffers come and go by up to 3 MB.
constexpr double kLevelMegabytes = 5;

double HeapMegabytes(GameDriver& a_game) {
    // What the scripted devices have recorded is not the game's.
    a_game.log.Clear();
    a_game.vendors.events->events.clear();

    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

void MemoryAcrossMapSwitches() {
    constexpr int kSwitches = 100;
    constexpr std::array kTour{EGameMode::EUROPE, EGameMode::AFRICA, EGameMode::USA, kLargestMap};

    GameDriver game;
    PlantFullGame(game);
    for (const EGameMode mode : kTour)
        PlantFullMap(game, mode);
    game.Launch();
    const TimedSurface surface(game.display->size);

    const auto travel = [&](int a_switches) {
        for (int i = 0; i < a_switches; ++i) {
            game.SwitchTo(kTour[i % kTour.size()]);
            surface.DrawFrame();
        }
        return HeapMegabytes(game);
    };
    const double before = travel(2 * kTour.size());
    Report("Memory: growth of the heap over 100 switches between full maps", travel(kSwitches) - before, "MB",
           AtMost(kLevelMegabytes));
}
MEASUREMENT(MemoryAcrossMapSwitches);

/// In the longest frames that the game takes whole, with one picture in every five minutes.
void MemoryAcrossEightHours() {
    constexpr double kHour = 3600, kBetweenPictures = 300;

    GameDriver game;
    PlantFullGame(game);
    LaunchAndWarmUp(game);
    game.frameSeconds = 1.0 / 3;
    const TimedSurface surface(game.display->size);

    const auto play = [&](double a_seconds) {
        for (const double end = Time::Now() + a_seconds; Time::Now() < end;) {
            const BigInt soft = game.Soft();
            game.Advance(kBetweenPictures);
            surface.DrawFrame();
            Require(game.Soft() > soft, "The game has stopped");
        }
        return HeapMegabytes(game);
    };
    const double before = play(kHour / 4);
    Report("Memory: growth of the heap over 8 hours on the full map", play(8 * kHour) - before, "MB",
           AtMost(kLevelMegabytes));
}
MEASUREMENT(MemoryAcrossEightHours);

}  // namespace
