/*
 * Tests a singleton component that is made on demand and a component with a repeating tick, both
 * inside a simulated application whose frames and clock the test moves by hand. Weather writes its
 * init and end routines to a shared history, from which the scene test learns which copy stayed
 * alive. Metronome counts its ticks and can switch itself off from inside one. The tests start a
 * Driver before they touch either component.
 */
#include <gmock/gmock.h>

#include "platform/Scenes.h"
#include "platform/Time.h"
#include "tests/support/Driver.h"
#include "toolkit/core/AManager.h"
#include "toolkit/core/WithTickingCoroutine.h"

using namespace Orlix;

namespace {

class Weather : public AManager<Weather> {
public:
    static inline PerApp<std::vector<std::string>> history;
    bool bSurvives = false;

private:
    bool DontDOnLoad() const override { return bSurvives; }
    void Init() override { history->push_back("init " + Object().Name()); }
    void OnDestroyRoutine() override { history->push_back("end " + Object().Name()); }
};

class Metronome : public WithTickingCoroutine {
public:
    using WithTickingCoroutine::ToggleTickCoroutine;

    int ticks = 0;
    int stopAt = -1;

private:
    void TickRoutine() override {
        // Compared after the increment, so the stop falls on tick number stopAt itself. A count
        // that rises from 0 does not meet the default of -1.
        if (++ticks == stopAt)
            ToggleTickCoroutine(false);
    }
};

}  // namespace

TEST(AManager, IsMadeOnDemandAndForgottenWithItsObject) {
    Driver app;
    app.Start();
    bool bRegisteredTooSoon = true;
    // The flag starts as true, so the check after I() also fails if this callback is never run.
    Weather::e_onInitComplete->Add(Unowned([&] { bRegisteredTooSoon = Weather::Exist(); }));
    EXPECT_FALSE(Weather::Exist());

    const Ref<Weather> first = Weather::I();
    EXPECT_EQ(first->Object().Name(), "Weather");
    EXPECT_FALSE(bRegisteredTooSoon);

    Weather::Destroy(/*a_immediate=*/false);
    // A deferred destruction unregisters the manager at once, while the object itself is still
    // there for the reference.
    EXPECT_TRUE(first);
    EXPECT_FALSE(Weather::Exist());
    Weather::I().Object().DestroyNow();
    EXPECT_FALSE(Weather::Exist());
}

TEST(AManager, ASurvivorOutlivesTheCopyThatTheNextSceneBrings) {
    Driver app;
    app.Start();
    for (const char* name : {"First", "Second"}) {
        Scenes::Register(name,
                         [name](SceneObject& a_scene) { a_scene.AddChild(name).Add<Weather>().bSurvives = true; });
        Scenes::Load(name);
        app.Step(2);
    }

    EXPECT_EQ(Weather::I().Object().Name(), "First");
    // The second copy logs no init, only its end.
    EXPECT_THAT(*Weather::history, testing::ElementsAre("init First", "end Second"));
    EXPECT_THAT(app.log.Errors(), testing::ElementsAre("Two singletons at a time!"));
}

TEST(WithTickingCoroutine, TicksOnGameTimeAtThePeriodThatItStartedWith) {
    Driver app;
    app.Start();
    auto& metronome = SceneObject::Create("Metronome").Add<Metronome>();
    metronome.ToggleTickCoroutine(true, 0.5f);
    metronome.TickDeltaTimeInSec = 0.1f;
    // Refused with a log line, so neither this period of 0 nor the 0.1 set above takes effect.
    metronome.ToggleTickCoroutine(true, 0);
    EXPECT_EQ(app.log.Count("Coroutine is already running!"), 1);

    app.Advance(0.4);
    EXPECT_EQ(metronome.ticks, 0);
    app.Advance(2.3);
    EXPECT_EQ(metronome.ticks, 3);
    Time::SetScale(0);
    app.Advance(5);
    EXPECT_EQ(metronome.ticks, 3);
}

TEST(WithTickingCoroutine, StartsAgainAfterStoppingItselfOrBeingDeactivated) {
    Driver app;
    app.Start();
    auto& metronome = SceneObject::Create("Metronome").Add<Metronome>();
    metronome.stopAt = 2;
    metronome.ToggleTickCoroutine(true);
    EXPECT_EQ(metronome.ticks, 0);
    app.Advance(5);
    EXPECT_EQ(metronome.ticks, 2);

    metronome.ToggleTickCoroutine(true);
    // Deactivating ends the running coroutine; otherwise the next toggle would log a line and the
    // last check would fail.
    metronome.Object().SetActive(false);
    metronome.Object().SetActive(true);
    metronome.ToggleTickCoroutine(true);
    app.Advance(0.5);
    EXPECT_EQ(metronome.ticks, 3);
    EXPECT_TRUE(app.log.Lines().empty());
}
