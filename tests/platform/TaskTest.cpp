/*
 * Starts coroutines on a scene component, moves the frame loop on by hand through the driver, and
 * reads off how far each coroutine got. The shared measure is the worker's counter, raised between
 * waits, so its value shows which resumptions took place. Every test begins with a started driver
 * and one worker already in the scene.
 */
#include "platform/Task.h"

#include <stdexcept>

#include <gmock/gmock.h>

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "tests/support/Driver.h"

using testing::ElementsAre;

namespace {

class Worker : public Component {
public:
    template <class Kind>
    Kind CountFrames() {
        // The wait sits in the loop's step expression, so the first increment comes before any
        // suspension.
        for (;; co_await NextFrame())
            ++count;
    }

    Task After(Wait a_wait) {
        co_await a_wait;
        ++count;
    }

    Routine StopItself() {
        co_await NextFrame();
        self.Stop();
        ++count;
        co_await NextFrame();
        ++count;
    }

    TaskOf<int> Fetch(bool a_bFail) {
        co_await Seconds(1);
        if (a_bFail)
            throw std::runtime_error("boom");
        co_return 42;
    }

    Task Store(TaskOf<int> a_source) { count = co_await a_source; }

    Task Hold([[maybe_unused]] std::shared_ptr<int> a_resource) { co_await Seconds(100); }

    int count = 0;
    Routine self;
};

class Tasks : public testing::Test {
protected:
    static Worker& Hire() { return SceneObject::Create("worker").Add<Worker>(); }
    Worker& StartAndHire() {
        driver.Start();
        return Hire();
    }

    Driver driver;
    // Must stay declared after the driver: members initialise in declaration order, and this
    // initialiser starts the driver.
    Worker& worker = StartAndHire();
};

TEST_F(Tasks, RunTheirFirstStepInsideTheCallAndOneStepAFrameAfter) {
    worker.CountFrames<Task>();
    EXPECT_EQ(worker.count, 1);
    driver.Step(3);
    EXPECT_EQ(worker.count, 4);
}

TEST_F(Tasks, DeactivationStopsRoutinesForGoodButNotTasks) {
    const Routine routine = worker.CountFrames<Routine>();
    const Task task = worker.CountFrames<Task>();

    worker.Object().SetActive(false);
    worker.Object().SetActive(true);
    driver.Step(5);

    EXPECT_FALSE(routine.IsRunning());
    EXPECT_TRUE(task.IsRunning());
    // Both coroutines count once inside their calls, giving 2; then only the task adds one for
    // each of the 5 frames.
    EXPECT_EQ(worker.count, 2 + 5);
}

TEST_F(Tasks, EndWithTheirOwnerAndLetGoOfWhatTheyHeld) {
    const auto resource = std::make_shared<int>();
    const Task task = worker.Hold(resource);
    worker.CountFrames<Task>();

    worker.Object().Destroy();
    driver.Step(2);

    EXPECT_FALSE(task.IsRunning());
    // The coroutine keeps its own copy of the pointer while suspended, so a count of 1 proves that
    // its frame was destroyed.
    EXPECT_EQ(resource.use_count(), 1);
}

TEST_F(Tasks, ARoutineThatStopsItselfRunsOnToItsNextWait) {
    // The handle must be stored before the first step, because the coroutine stops itself through
    // it on resuming. The increment after the stop still runs, the second one doesn't.
    worker.self = worker.StopItself();
    driver.Step(5);
    EXPECT_EQ(worker.count, 1);
}

TEST_F(Tasks, EachWaitEndsOnItsOwnFrame) {
    struct Case {
        const char* name;
        // A factory, because the "until" case reads the current frame when built and earlier cases
        // have already moved it on.
        std::function<Wait()> wait;
        float timeScale;
        int frames;
    };
    const Case cases[] = {
        {"end of frame", [] { return EndOfFrame(); }, 1, 1},
        {"frames", [] { return Frames(3); }, 0, 3},
        {"no seconds", [] { return Seconds(0); }, 1, 1},
        {"game seconds", [] { return Seconds(1); }, 1, 60},
        {"slowed game seconds", [] { return Seconds(1); }, 0.5f, 120},
        {"real seconds", [] { return RealSeconds(1); }, 0, 60},
        {"until", [] { return Until([then = Time::Frame() + 7] { return Time::Frame() >= then; }); }, 1, 7},
    };
    for (const Case& each : cases) {
        Time::SetScale(each.timeScale);
        const Task task = worker.After(each.wait());
        int frames = 0;
        // The cap turns a wait that never ends into a failed expectation instead of a hang.
        for (; task.IsRunning() && frames < 1000; ++frames)
            driver.Step();
        EXPECT_EQ(frames, each.frames) << each.name;
    }
}

TEST_F(Tasks, ACancelledWaitIsNeverResumed) {
    CancellationSource source;
    worker.After(Seconds(1, source.Token()));

    source.Cancel();
    driver.Advance(2);

    EXPECT_EQ(worker.count, 0);
}

TEST_F(Tasks, AnAwaiterGetsTheResultInTheSameFrame) {
    worker.Store(worker.Fetch(false));
    driver.Step(60);
    EXPECT_EQ(worker.count, 42);
}

TEST_F(Tasks, AnAwaiterEndsWithWorkThatFailedOrLostItsOwner) {
    Worker& other = Hire();
    const Task afterFault = worker.Store(worker.Fetch(true));
    const Task afterOrphan = worker.Store(other.Fetch(false));

    other.Object().Destroy();
    driver.Advance(2);

    EXPECT_FALSE(afterFault.IsRunning());
    EXPECT_FALSE(afterOrphan.IsRunning());
    EXPECT_EQ(worker.count, 0);
    // One entry only: the awaiter ends without reporting the same exception again.
    EXPECT_THAT(driver.log.TakeExceptions(), ElementsAre("boom"));
}

}  // namespace
