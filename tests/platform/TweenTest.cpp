/*
 * Tweens and sequences are run on a simulated clock, and the target's place, its scale and a count
 * of callbacks are read between advances. The shared fixture supplies one object at the origin and
 * one counter, so a test tells which callbacks have run by how far the count has got. Reading a
 * position also moves time on, so the expectations within a test depend on their order.
 */
#include "platform/Tween.h"

#include <gmock/gmock.h>

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "tests/support/Driver.h"

namespace {

constexpr float kClose = 1e-3f;

// The coroutine waits on after the caller drops its Task, so the flag must outlive the tween.
Task FlagAfter(Tween a_tween, bool* o_bDone) {
    co_await a_tween;
    *o_bDone = true;
}

class Tweening : public testing::Test {
protected:
    Tweening() {
        driver.frameSeconds = 0.05;
        driver.Start();
        object = SceneObject::Create("object");
    }

    // The ease is linear so that places can be worked out by hand. a_x is where the slide ends,
    // not how far it goes.
    Tween Slide(float a_x, float a_seconds) { return TweenMove(object, {a_x, 0, 0}, a_seconds).SetEase(EEase::LINEAR); }
    // This advances the clock first, so two calls in a row give two different moments.
    float XAfter(double a_seconds) {
        driver.Advance(a_seconds);
        return object->Position().x;
    }
    Callback<> Count() {
        return Unowned([this] { ++calls; });
    }

    Driver driver;
    Ref<SceneObject> object;
    int calls = 0;
};

// OUT_QUAD at 0.5 is 1 - 0.5² = 0.75, and IN_OUT_CUBIC at 0.25 is 4 × 0.25³ = 0.0625. The BACK and
// ELASTIC curves may leave the range from 0 to 1.
TEST(Eases, MatchTheStandardCurves) {
    const std::tuple<EEase, float, float> cases[] = {
        {EEase::OUT_QUAD, 0.5f, 0.75f},     {EEase::IN_SINE, 0.5f, 0.2929f},     {EEase::IN_OUT_SINE, 0.75f, 0.8536f},
        {EEase::OUT_CIRC, 0.5f, 0.8660f},   {EEase::IN_BACK, 0.5f, -0.0877f},    {EEase::OUT_BACK, 0.5f, 1.0877f},
        {EEase::OUT_BOUNCE, 0.5f, 0.7656f}, {EEase::OUT_ELASTIC, 0.5f, 1.0156f}, {EEase::IN_OUT_CUBIC, 0.25f, 0.0625f},
    };
    for (const auto& [ease, share, expected] : cases)
        EXPECT_NEAR(Eased(ease, share), expected, kClose) << static_cast<int>(ease);
}

TEST_F(Tweening, StartsFromWhereItsTargetIsWhenTheDelayEnds) {
    const Tween tween = Slide(10, 1).SetDelay(1).OnStart(Count()).OnComplete(Count());
    bool bAwaited = false;
    FlagAfter(tween, &bAwaited);

    EXPECT_EQ(XAfter(0.5), 0);
    object->SetPosition({6, 0, 0});
    // The delay ended at 1 s with the object at 6, so half a second later it is halfway from 6 to
    // 10. Only OnStart has been counted.
    EXPECT_NEAR(XAfter(1), 8, kClose);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(bAwaited);

    // The clock is now at 2.05 s, a frame past the end, where the place must be exactly the
    // target.
    EXPECT_EQ(XAfter(0.55), 10);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(bAwaited);
}

TEST_F(Tweening, StandsStillWhenPausedAndUnlessUnscaledAtTimeScaleZero) {
    const Tween unscaled = Slide(10, 1).Unscaled();
    TweenScale(object, 5, 1);
    // At time scale zero the unscaled slide goes on, while the scale tween, which follows game
    // time, stays at its start.
    Time::SetScale(0);
    EXPECT_NEAR(XAfter(0.5), 5, kClose);
    EXPECT_EQ(object->LocalScale().x, 1);

    unscaled.Pause();
    // The three paused seconds are not made up for later: after Play the slide still needs its
    // other half second.
    EXPECT_NEAR(XAfter(3), 5, kClose);
    unscaled.Play();
    EXPECT_EQ(XAfter(0.5), 10);
}

TEST_F(Tweening, DiesUnfinishedWhenKilledOrWhenItsTargetGoes) {
    Slide(10, 1).OnComplete(Count());
    driver.Advance(0.5);
    KillTweens(object);
    EXPECT_NEAR(XAfter(1), 5, kClose);

    // The first slide was killed at 5 without its OnComplete. This one loses its target instead,
    // and its callback must not run either, so the count stays 0.
    const Tween orphan = Slide(10, 1).OnComplete(Count());
    object->Destroy();
    driver.Advance(2);
    EXPECT_FALSE(orphan.IsAlive());
    EXPECT_EQ(calls, 0);
}

TEST_F(Tweening, AYoyoComesBack) {
    Slide(10, 1).SetLoops(2, ELoop::YOYO).OnComplete(Count());
    // The way out takes 1 s, so at 1.25 s the object is a quarter of the way back: 10 - 2.5 = 7.5.
    // OnComplete counts once for both passes together.
    EXPECT_NEAR(XAfter(1.25), 7.5f, kClose);
    EXPECT_EQ(XAfter(1), 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweening, ASequencePlaysItsStepsAtTheirTimes) {
    // The first slide takes 0 to 1 s, the gap 1 to 2 s and the slide back 2 to 3 s. The joined
    // scale starts with the slide back but lasts until 4 s, and the last callback waits for that.
    // The callback inserted at -5 has to run all the same, near the start.
    Sequence(*object)
        .Append(Slide(10, 1))
        .AppendInterval(1)
        .Append(Slide(0, 1))
        .Join(TweenScale(object, 3, 2).SetEase(EEase::LINEAR))
        .InsertCallback(-5, Count())
        .AppendCallback(Count());

    EXPECT_EQ(XAfter(1.5), 10);
    EXPECT_EQ(calls, 1);
    // At 2.5 s the slide back is half done, but the scale only a quarter: 1 + 2 × 0.25 = 1.5.
    EXPECT_NEAR(XAfter(1), 5, kClose);
    EXPECT_NEAR(object->LocalScale().x, 1.5f, kClose);
    EXPECT_EQ(XAfter(1.5), 0);
    EXPECT_EQ(calls, 2);
}

TEST_F(Tweening, ALoopingSequenceRewindsAndCallsAgainInEveryPass) {
    // One pass is 2 s long: the callback, a 1 s gap, then a 1 s slide. At 2.5 s the second pass is
    // in its gap, with the object back at 0, and at 5.5 s the third pass is halfway through its
    // slide, so the callback has run three times.
    Sequence(*object).AppendCallback(Count()).AppendInterval(1).Append(Slide(10, 1)).SetLoops(Tween::kForever);

    EXPECT_NEAR(XAfter(1.5), 5, kClose);
    EXPECT_EQ(XAfter(1), 0);
    EXPECT_NEAR(XAfter(3), 5, kClose);
    EXPECT_EQ(calls, 3);
}

TEST_F(Tweening, ASequenceMayEndInAStepThatNeverDoes) {
    Sequence(*object).AppendInterval(1).Append(Slide(10, 1).SetLoops(Tween::kForever, ELoop::YOYO));

    EXPECT_NEAR(XAfter(1.5), 5, kClose);
    // At 2.25 s the endless step is 1.25 s old, so it is a quarter of the way back.
    EXPECT_NEAR(XAfter(0.75), 7.5f, kClose);
}

TEST_F(Tweening, ASequenceKilledByItsOwnStepGoesNoFurther) {
    const Sequence sequence(*object);
    // The callback holds the sequence by reference, so the sequence must live until it runs.
    // Neither the later callback nor the slide may follow the kill.
    sequence.AppendCallback(Unowned([&] { sequence.Kill(); })).AppendCallback(Count()).Append(Slide(10, 1));

    EXPECT_EQ(XAfter(2), 0);
    EXPECT_EQ(calls, 0);
}

TEST_F(Tweening, APunchReachesItsStrengthAndEndsWhereItBegan) {
    object->SetLocalScale(2);
    TweenPunchScale(object, {1, 0, 0}, 0.6f, 1, 1);

    // A third of the way through, the scale is at its peak of 2 + 1 = 3. At the end it must be
    // exactly 2 again, with no rounding left over.
    driver.Advance(0.2);
    EXPECT_NEAR(object->LocalScale().x, 3, kClose);
    driver.Advance(0.4);
    EXPECT_EQ(object->LocalScale(), Vec3(2));
}

TEST_F(Tweening, APathPassesThroughItsPointsAtAnEvenPace) {
    TweenPath(object, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 1).SetEase(EEase::LINEAR);
    EXPECT_NEAR(XAfter(0.5), 1, kClose);
    EXPECT_NEAR(object->Position().y, 1, kClose);
    EXPECT_EQ(XAfter(0.5), 2);

    // The legs are 2 and 8 long. An even pace means half the time covers half of the whole 10, so
    // x is 5 and not the middle point's 2.
    TweenPath(object, {{0, 0, 0}, {2, 0, 0}, {10, 0, 0}}, 1).SetEase(EEase::LINEAR);
    EXPECT_NEAR(XAfter(0.5), 5, 0.05f);
}

}  // namespace
