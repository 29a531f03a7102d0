// The largest map, full: the cost of its frames, of loading it and of saving it.

#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <string_view>

#include "bench/FullMap.h"
#include "bench/Report.h"
#include "bench/TimedSurface.h"
#include "game/flow/GameInstance.h"
#include "game/skymap/SkyMap.h"
#include "platform/desktop/SqlitePreferenceStore.h"
#include "tests/support/TempFolder.h"
#include "tests/support/game/GameDriver.h"

using namespace Nerin;

namespace {

/// A minute of play.
constexpr int kFrames = 3600;

void ReportFrames(const std::string& a_figure, const Samples& a_frames) {
    Report(a_figure + ", mean", a_frames.Mean(), "ms", AtMost(1));
    Report(a_figure + ", 99th percentile", a_frames.Percentile(99), "ms", AtMost(2));
}

void MapFrameAtRest() {
    GameDriver game;
    PlantFullGame(game);
    LaunchAndWarmUp(game);

    Samples frames;
    for (int frame = 0; frame < kFrames; ++frame)
        frames.Add(Milliseconds([&] { game.Step(); }));
    ReportFrames("Full map: a frame without drawing", frames);
}
MEASUREMENT(MapFrameAtRest);

/// The finger circles its star once in two seconds, so the beam sweeps over some hundred others.
void MapFrameWhileDragging() {
    constexpr float kRadius = 250;
    constexpr float kDegreesPerFrame = 3;

    GameDriver game;
    PlantFullGame(game);
    LaunchAndWarmUp(game);
    game.ZoomOut();
    const Vec2 start = game.PointOf({game.Controller().SkySave().userSectors.back()->childIdx, 0});
    game.Press(start);

    Samples frames;
    for (int frame = 0; frame < kFrames; ++frame) {
        const float angle = frame * kDegreesPerFrame * kRadiansPerDegree;
        Pointer::PostMove(0, start + kRadius * Vec2(std::cos(angle), std::sin(angle)));
        frames.Add(Milliseconds([&] { game.Step(); }));
    }
    Require(game.Find("Beam").IsActive(), "The drag planned nothing");
    ReportFrames("Full map: the same while dragging", frames);
}
MEASUREMENT(MapFrameWhileDragging);

/// Keeps what a frame hands to SDL, so that the same calls can be made again with none of our code before them.
class Recorder : public Surface {
public:
    explicit Recorder(SdlSurface& a_surface) : m_surface(a_surface) {}

    TextureRef Upload(const Pixels& a_pixels, EFilter a_filter) override {
        return m_surface.Upload(a_pixels, a_filter);
    }
    void Overwrite(const Texture& a_texture, Vec2Int a_corner, const Pixels& a_pixels) override {
        m_surface.Overwrite(a_texture, a_corner, a_pixels);
    }
    void Begin(Color a_top, Color a_bottom) override {
        m_calls = {[=, this] { m_surface.Begin(a_top, a_bottom); }};
    }
    void SetClip(Vec2Int a_corner, Vec2Int a_size) override {
        m_calls.emplace_back([=, this] { m_surface.SetClip(a_corner, a_size); });
    }
    void Draw(const Texture* a_texture, std::span<const Vertex> a_vertices, std::span<const int> a_indices) override {
        m_calls.emplace_back([=, this, vertices = std::vector(a_vertices.begin(), a_vertices.end()),
                              indices = std::vector(a_indices.begin(), a_indices.end())] {
            m_surface.Draw(a_texture, vertices, indices);
        });
    }
    void Present() override {}

    void Replay() const {
        for (const auto& call : m_calls)
            call();
    }

private:
    SdlSurface& m_surface;
    std::vector<std::function<void()>> m_calls;
};

/// Each frame is drawn as the game draws it, but into the recorder, and then SDL alone is timed on the same triangles.
/// Our time is the sum of the two, so the copying counts against us.
void MapDrawingAgainstBareSdl() {
    constexpr int kWarmUpFrames = 10, kDrawnFrames = 120;

    GameDriver game;
    PlantFullGame(game);
    LaunchAndWarmUp(game);
    const TimedSurface surface(game.display->size);
    Recorder recorder(surface.Get());

    const auto measure = [&](const std::string& a_zoom) {
        Samples steps, ours, bare;
        for (int frame = -kWarmUpFrames; frame < kDrawnFrames; ++frame) {
            const double step = Milliseconds([&] { game.Step(); });
            const double painting = Milliseconds([&] { DrawList::Get().Paint(recorder); });
            const double drawing = surface.MillisecondsTo([&] { recorder.Replay(); });
            if (frame >= 0) {
                steps.Add(step);
                ours.Add(painting + drawing);
                bare.Add(drawing);
            }
        }
        Report("Full map: drawing at the " + a_zoom + " zoom", ours.Mean(), "ms");
        Report("Full map: that against bare SDL on the same triangles", ours.Mean() / bare.Mean(), "x", AtMost(1.3));
        Report("Full map: the rest of such a frame", steps.Mean(), "ms", AtMost(1));
    };
    measure("closest");
    game.ZoomOut();
    measure("widest");
}
MEASUREMENT(MapDrawingAgainstBareSdl);

/// Coming from another map, so that its sprites are read anew every time.
void MapLoad() {
    constexpr int kLoads = 5;

    GameDriver game;
    PlantFullGame(game);
    PlantFullMap(game, EGameMode::EUROPE);
    game.Launch();
    const TimedSurface surface(game.display->size);

    Samples loads;
    for (int load = 0; load < kLoads; ++load) {
        game.SwitchTo(EGameMode::EUROPE);
        surface.DrawFrame();
        loads.Add(MillisecondsToLoad(game, surface));
        game.AwaitMap();
    }
    Report("Full map: loading, up to its first picture, worst of 5", loads.Worst(), "ms", AtMost(300));
}
MEASUREMENT(MapLoad);

void SaveAll() {
    constexpr int kSaves = 200;

    const TempFolder folder;
    GameDriver game;
    const auto database = LaunchFullGameOnDatabase(game, folder.Path());

    Samples saves;
    for (int save = 0; save < kSaves; ++save) {
        game.Advance(0.2);  // So that there is something new to store.
        saves.Add(Milliseconds([&] {
            GameInstance::Save();
            database->Commit();
        }));
    }
    Require(game.log.Errors().empty(), "Saving logged an error");
    Report("Full map: saving everything to SQLite, mean", saves.Mean(), "ms", AtMost(5));
    Report("Full map: saving everything to SQLite, 99th percentile", saves.Percentile(99), "ms", AtMost(5));
}
MEASUREMENT(SaveAll);

/// What a start spends on the stored file before the game reads it, the integrity check most of all.
void OpenSave() {
    constexpr int kOpens = 50;

    const TempFolder folder;
    {
        GameDriver game;
        const auto database = LaunchFullGameOnDatabase(game, folder.Path());
        GameInstance::Save();
        database->Commit();
    }
    const std::filesystem::path file = folder / "preferences.db";
    Samples opens, checks;
    for (int open = 0; open < kOpens; ++open) {
        opens.Add(Milliseconds([&] { SqlitePreferenceStore(file).Load(); }));
        checks.Add(Milliseconds([&] {
            sqlite3* database = nullptr;
            sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
            const auto isOk = [](void* a_ok, int, char** a_values, char**) {
                *static_cast<bool*>(a_ok) = a_values[0] && std::string_view(a_values[0]) == "ok";
                return 0;
            };
            bool bOk = false;
            sqlite3_exec(database, "PRAGMA integrity_check", isOk, &bOk, nullptr);
            sqlite3_close(database);
            Require(bOk, "The saved file fails its integrity check");
        }));
    }
    Report("Full map: the saved file", static_cast<double>(std::filesystem::file_size(file)) / 1024, "KB");
    Report("Full map: opening the saved file at the start, mean", opens.Mean(), "ms", AtMost(10));
    Report("Full map: its integrity check alone, mean", checks.Mean(), "ms", AtMost(10));
    Report("Full map: its integrity check alone, 99th percentile", checks.Percentile(99), "ms", AtMost(10));
}
MEASUREMENT(OpenSave);

/// Five minutes of play, with no drawing, in which the game saves by itself every so often. A frame that saved is known
/// by the time of the last save on the live record.
void PeriodicSaves() {
    constexpr double kMinutes = 5;

    const TempFolder folder;
    GameDriver game;
    LaunchFullGameOnDatabase(game, folder.Path());

    Samples saving, all;
    for (int frame = 0; frame < kMinutes * 60 * 60; ++frame) {
        const DateTime lastSave = game.Controller().SkySave().exitSaveTime;
        const double milliseconds = Milliseconds([&] { game.Step(); });
        all.Add(milliseconds);
        if (game.Controller().SkySave().exitSaveTime != lastSave)
            saving.Add(milliseconds);
    }
    Require(saving.Count() >= kMinutes * 60 / GameInstance::kSecondsBetweenSaves - 1, "The game did not save itself");
    Require(game.log.Errors().empty(), "Saving logged an error");
    Report("Full map: a frame that saves by itself, worst of " + std::to_string(saving.Count()), saving.Worst(), "ms",
           AtMost(5));
    Report("Full map: any frame of those five minutes, worst", all.Worst(), "ms", AtMost(16));
}
MEASUREMENT(PeriodicSaves);

}  // namespace
