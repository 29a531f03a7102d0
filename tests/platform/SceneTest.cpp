/*
 * Checks the life of objects, components, scenes, events and the application's state. A component
 * that notes each hook in a shared diary lets the tests compare the exact order of calls. The
 * fixture starts the driver, each step of which runs frames, and taking the diary empties it, so
 * an expectation sees just what came since the last one. Exceptions thrown by hooks and handlers
 * end up in the driver's log instead of the test.
 */
#include <set>
#include <stdexcept>

#include <gmock/gmock.h>

#include "platform/Event.h"
#include "platform/Random.h"
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "tests/support/Driver.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Diary = std::vector<std::string>;

/// Writes down every hook that reaches it.
class Witness : public Component {
public:
    explicit Witness(Diary& a_diary) : m_diary(a_diary) {}

    std::string authored = "unset";
    // Runs inside the frame hook, after its note, so a test can act or throw in the middle of a
    // frame.
    std::function<void()> onFrame;
    using Component::WantFrames;

private:
    void Note(const std::string& a_hook) { m_diary.push_back(Object().Name() + " " + a_hook); }
    void OnCreate() override { Note("created " + authored); }
    void OnEnable() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override {
        Note("frame");
        if (onFrame)
            onFrame();
    }
    void OnLateFrame() override { Note("late"); }
    void OnFocus(bool a_bFocused) override { Note(a_bFocused ? "focused" : "unfocused"); }
    void OnDisable() override { Note("disabled"); }
    void OnDestroy() override { Note("destroyed"); }

    Diary& m_diary;
};

class Scene : public testing::Test {
protected:
    Scene() { driver.Start(); }

    // Steps once and clears the diary, so that the created, enabled and first-frame notes are out
    // of the way and a test starts from plain frames.
    Witness& Running(const std::string& a_name) {
        Witness& witness = SceneObject::Create(a_name).Add<Witness>(diary);
        driver.Step();
        diary.clear();
        return witness;
    }
    Diary Take() { return std::exchange(diary, {}); }

    // Declared before the driver and so destroyed after it: hooks that run while the driver is
    // torn down still have a diary to write to.
    Diary diary;
    Driver driver;
};

void ExpectNear(Vec3 a_actual, Vec3 a_expected) {
    EXPECT_LT(glm::distance(a_actual, a_expected), 1e-5f) << a_actual.x << ", " << a_actual.y << ", " << a_actual.z;
}

TEST_F(Scene, ATemplateIsWholeBeforeItsComponentsWake) {
    SceneObject& root = Instantiate({"a", [&](SceneObject& a_root) {
                                         Witness& first = a_root.Add<Witness>(diary);
                                         SceneObject& hidden = a_root.AddChild("b");
                                         hidden.Add<Witness>(diary).authored = "2";
                                         hidden.SetActive(false);
                                         // Set after the child was added, and still seen by the
                                         // created hook: no hook runs until the whole template is
                                         // built. The hidden child is created too, but not
                                         // enabled.
                                         first.authored = "1";
                                     }});
    EXPECT_THAT(Take(), ElementsAre("a created 1", "b created 2", "a enabled"));

    driver.Step();
    EXPECT_THAT(Take(), ElementsAre("a first", "a frame", "a late"));

    root.Child(0).SetActive(true);
    driver.Step();
    // A newly enabled component gets its first-frame hook before anyone's frame hook, and the late
    // hooks wait until all the frame hooks have run.
    EXPECT_THAT(Take(), ElementsAre("b enabled", "b first", "a frame", "b frame", "a late", "b late"));

    root.SetActive(false);
    driver.Step();
    root.SetActive(true);
    // The step while the root was off leaves no notes. Switching the root takes its child along,
    // and the first-frame hook does not come a second time.
    EXPECT_THAT(Take(), ElementsAre("a disabled", "b disabled", "a enabled", "b enabled"));
}

TEST_F(Scene, AComponentCanLeaveTheFramesListAndComeBack) {
    Witness& resting = Running("a");
    resting.onFrame = [&] { resting.WantFrames(false); };
    driver.Step(2);
    // Leaving the list stops the frame hook alone. The late hook still comes in both steps, even
    // in the one where the component left.
    EXPECT_THAT(Take(), ElementsAre("a frame", "a late", "a late"));

    // The old callback would take the component off the list again in its next frame.
    resting.onFrame = nullptr;
    resting.WantFrames(true);
    resting.WantFrames(true);  // Listed once.
    driver.Step();
    EXPECT_THAT(Take(), ElementsAre("a frame", "a late"));

    resting.SetEnabled(false);
    resting.WantFrames(true);  // Not while it is off.
    driver.Step();
    resting.SetEnabled(true);
    driver.Step();
    EXPECT_THAT(Take(), ElementsAre("a disabled", "a enabled", "a frame", "a late"));
}

TEST_F(Scene, DestructionWaitsForTheEndOfTheFrameAndEmptiesReferences) {
    const Ref<Witness> witness = Running("a");
    const Ref<SceneObject> child = witness->Object().AddChild("b");

    witness->Object().Destroy();
    EXPECT_TRUE(witness);
    driver.Step();

    // The object lives through its last frame, late hook included, and goes after it. Its child
    // goes with it, and using the empty reference throws.
    EXPECT_THAT(Take(), ElementsAre("a frame", "a late", "a disabled", "a destroyed"));
    EXPECT_FALSE(witness);
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Name(), std::logic_error);
}

TEST_F(Scene, AHookMayDestroyItsOwnObjectOrFailWithoutHarmingTheOthers) {
    Witness& suicidal = Running("a");
    Witness& faulty = Running("b");
    Running("c");
    suicidal.onFrame = [&] { suicidal.Object().DestroyNow(); };
    faulty.onFrame = [] { throw std::runtime_error("boom"); };

    driver.Step();

    // DestroyNow runs the last hooks on the spot, so "a" gets no late hook. The exception costs
    // "b" only the rest of its frame hook: it still gets its late one.
    EXPECT_THAT(Take(), ElementsAre("a frame", "a disabled", "a destroyed", "b frame", "c frame", "b late", "c late"));
    EXPECT_THAT(driver.log.TakeExceptions(), ElementsAre("boom"));
}

TEST_F(Scene, ALoadReplacesAllButTheSurvivors) {
    Scenes::Register("Next", [&](SceneObject& a_scene) { a_scene.AddChild("new").Add<Witness>(diary); });
    const Ref<Witness> old = Running("old");
    const Ref<Witness> survivor = Running("survivor");
    survivor->Object().KeepAcrossScenes();

    // An unknown name is logged and leaves the current scene as it was.
    Scenes::Load("Nowhere");
    driver.Advance(1);
    EXPECT_TRUE(old);
    EXPECT_EQ(driver.log.Count("no scene named"), 1);

    Scenes::Load("Next");
    driver.Step();
    EXPECT_FALSE(old);
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    EXPECT_EQ(Time::SinceSceneLoad(), 0);
    ASSERT_EQ(Scenes::FindAll<Witness>().size(), 2u);
    // Both the survivor and the new scene's witness are there, and Find gives the survivor.
    EXPECT_EQ(survivor, Scenes::Find<Witness>());
}

TEST_F(Scene, OneThatCannotBeBuiltEndsTheRun) {
    Scenes::Register("Broken", [](SceneObject&) { throw std::runtime_error("no art"); });
    Scenes::Load("Broken");

    // Unlike an exception from a hook, one from a scene's builder is not kept in the log but
    // leaves the step.
    EXPECT_THROW(driver.Step(), std::runtime_error);
}

TEST_F(Scene, NoFramesRunAndNoTimePassesInTheBackground) {
    Running("a");
    const double before = Time::UnscaledNow();

    driver.LoseFocus();
    driver.Advance(5);
    EXPECT_TRUE(driver.sound->bPaused);
    driver.GainFocus();

    // Five seconds in the background give no frame. Gaining focus runs one, and it adds nothing to
    // the clock.
    EXPECT_THAT(Take(), ElementsAre("a unfocused", "a focused", "a frame", "a late"));
    EXPECT_EQ(Time::UnscaledNow(), before);
}

TEST_F(Scene, PlacementsComposeAndSurviveANewParent) {
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = parent.AddChild("child");
    child.SetLocalPosition({1, 0, 0});
    ExpectNear(child.Position(), {1, 0, 0});

    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(EulerRotation({0, 0, 90}));
    parent.SetLocalScale(2);
    // Scale comes first, then rotation, then the offset: (1, 0) becomes (2, 0), then (0, 2), then
    // (10, 2).
    ExpectNear(child.Position(), {10, 2, 0});

    child.SetParent(nullptr);
    // Without a second argument the place in the world is kept, with the turn and the scale: one
    // unit along the child's x adds (0, 2).
    ExpectNear(child.LocalToWorld({1, 0, 0}), {10, 4, 0});
    child.SetParent(&parent, EKeep::LOCAL);
    // The local position (10, 2) is kept: doubled to (20, 4), turned to (-4, 20) and moved by 10.
    ExpectNear(child.Position(), {6, 20, 0});
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(Scene, AMirroredParentMirrorsItsChildsTurn) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetLocalScale({1, -1, 1});
    SceneObject& child = parent.AddChild("child");
    child.SetLocalRotation(EulerRotation({0, 0, 90}));

    // The child turns (1, 0) to (0, 1), and then the parent flips y.
    ExpectNear(child.LocalToWorld({1, 0, 0}), {0, -1, 0});
}

TEST_F(Scene, SiblingsCanBeReordered) {
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject &a = parent.AddChild("a"), &b = parent.AddChild("b"), &c = parent.AddChild("c");

    c.SetSiblingIndex(0);
    EXPECT_THAT(parent.Children(), ElementsAre(&c, &a, &b));
    // An index beyond the end means the last place.
    a.SetSiblingIndex(99);
    EXPECT_THAT(parent.Children(), ElementsAre(&c, &b, &a));
}

struct Listener : Tracked {
    void Hear(int a_value) { heard.push_back(a_value); }
    std::vector<int> heard;
};

TEST_F(Scene, AnEventCallsTheHandlersThatItHadWhenTheRaiseBegan) {
    Event<int> event;
    Listener removed, added;
    auto gone = std::make_unique<Listener>();
    // Added first, so it changes the list while the handlers after it are still to be called.
    event.Add(Unowned([&] {
        event.Remove(&removed, &Listener::Hear);
        event.Add(&added, &Listener::Hear);
        gone.reset();
        throw std::runtime_error("boom");
    }));
    event.Add(&removed, &Listener::Hear);
    event.Add(gone.get(), &Listener::Hear);

    event.Raise(1);
    EXPECT_THAT(added.heard, IsEmpty());
    event.Raise(2);

    // Removed during the first raise, it still hears that one. The second raise adds the other
    // listener again, too late for it to hear 2 twice.
    EXPECT_THAT(removed.heard, ElementsAre(1));
    EXPECT_THAT(added.heard, ElementsAre(2));
    EXPECT_THAT(driver.log.TakeExceptions(), ElementsAre("boom", "boom"));
}

TEST_F(Scene, StaticStateAndChanceBeginAnewWithEachApplication) {
    static PerApp<int> counter;
    const auto run = [&](std::uint64_t a_seed) {
        driver.seed = a_seed;
        driver.Restart();
        // Each run leaves the counter at 1, so the next finds 0 only if the restart made it anew.
        EXPECT_EQ((*counter)++, 0);
        return Random::Bits();
    };

    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST_F(Scene, RandomIntegersLeaveOutTheirUpperEnd) {
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(Random::Int(-1, 2));

    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::Int(5, 5), 5);
    EXPECT_EQ(Random::Float(0.3f, 0.3f), 0.3f);
}

}  // namespace
