/*
 * Checks sprite animation and particle playback against the clock: a test builds its objects, lets
 * the driver run for some seconds, then reads the sprite shown, the number of particles or the
 * colour of a pixel. The fixture starts the driver before the test body runs. Waits add up within
 * a test, so changing one duration shifts the checks after it.
 */
#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/ParticleSystem.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "tests/support/Driver.h"

namespace {

class Effects : public testing::Test {
protected:
    Effects() {
        // 1/64 is exact in binary, so summing frames adds no rounding error near a boundary.
        driver.frameSeconds = 1.0 / 64;
        driver.Start();
    }

    static SpriteRef Named(std::string a_name) {
        return std::make_shared<Sprite>(std::move(a_name), SpriteInfo(), nullptr);
    }

    static ParticleSystem& Emitter(const std::function<void(ParticleSystem&)>& a_author,
                                   SceneObject* a_parent = nullptr) {
        // The builder holds a_author by reference, so it must run before this method returns.
        const Template emitter{"Emitter", [&](SceneObject& a_object) { a_author(a_object.Add<ParticleSystem>()); }};
        return Instantiate(emitter, a_parent).Require<ParticleSystem>();
    }

    Driver driver;
};

TEST_F(Effects, AFaceLoopsAndATriggerPlaysOnceInBetween) {
    const Animation animation{{{Named("open"), 1}, {Named("blink"), 0.25f}}, {{"CONNECT", {{Named("joy"), 0.5f}}}}};
    SceneObject& face = SceneObject::Create("Face");
    const auto& renderer = face.Add<SpriteRenderer>();
    auto& animator = face.Add<Animator>();
    animator.SetController(std::make_shared<Animation>(animation));
    const auto shownAfter = [&](double a_seconds) {
        driver.Advance(a_seconds);
        return renderer.m_sprite->Address();
    };

    EXPECT_EQ(shownAfter(0), "open");
    EXPECT_EQ(shownAfter(1.1), "blink");
    // 1.35 s in all is 0.1 s into the second round of the 1.25 s loop.
    EXPECT_EQ(shownAfter(0.25), "open");
    animator.SetTrigger("CONNECT");
    animator.SetTrigger("UNKNOWN");
    EXPECT_EQ(shownAfter(0.4), "joy");
    animator.SetEnabled(false);
    EXPECT_EQ(shownAfter(5), "joy");
    animator.SetEnabled(true);
    // The 5 s spent disabled do not count: joy goes on from 0.4 s and passes its 0.5 s here.
    EXPECT_EQ(shownAfter(0.2), "open");
    Time::SetScale(0);
    EXPECT_EQ(shownAfter(1), "open");
}

TEST_F(Effects, ABurstWaitsForItsDelayDiesOutAndComesAgainWhenReactivated) {
    ParticleSystem& sparks = Emitter([](ParticleSystem& a_system) {
        a_system.m_startDelay = 1;
        a_system.m_simulationSpeed = 2;
        a_system.m_bursts = {{0, 12}};
    });
    for (int round = 0; round < 2; ++round) {
        // The speed scales the delay too: 0.45 s counts as 0.9 of the 1 s delay, and 0.55 s as
        // 1.1.
        driver.Advance(0.45);
        EXPECT_EQ(sparks.ParticleCount(), 0);
        driver.Advance(0.1);
        EXPECT_EQ(sparks.ParticleCount(), 12);
        driver.Advance(0.5);
        EXPECT_FALSE(sparks.IsPlaying());
        sparks.Object().SetActive(false);
        sparks.Object().SetActive(true);
    }
}

TEST_F(Effects, SimulatingRunsAheadAndPausesTheChildrenToo) {
    const auto tenASecond = [](ParticleSystem& a_system) {
        a_system.m_bLoop = true;
        a_system.m_ratePerSecond = 10;
        a_system.m_lifetime = {100};
    };
    ParticleSystem& parent = Emitter(tenASecond);
    const ParticleSystem& child = Emitter(tenASecond, &parent.Object());
    driver.Advance(1);

    // Simulating restarts the child as well: 2.55 s at ten a second gives 25, without the second
    // before it or the one after.
    parent.Simulate(2.55f);
    driver.Advance(1);
    EXPECT_EQ(child.ParticleCount(), 25);
    EXPECT_NEAR(parent.PlaybackTime(), 0.55f, 1e-3f);

    parent.Play();
    driver.Advance(1);
    parent.Stop();
    driver.Advance(1);
    EXPECT_EQ(child.ParticleCount(), 35);
}

TEST_F(Effects, ParticlesAreDrawnWhereTheyHaveFlownInTheirStartColour) {
    Emitter([](ParticleSystem& a_system) {
        a_system.m_sprite = Assets::GetSprite("UI[Circle]");
        a_system.m_startColor = Color::Hex(0x00FF00);
        a_system.m_bursts = {{0, 1}};
        a_system.m_direction = {90};
        a_system.m_speed = {2};
        a_system.m_lifetime = {4};
    });
    driver.Advance(1);

    // The default view has 96 pixels to the unit.
    const Screenshot shot = driver.display->Capture();
    // Two units a second for one second is 192 pixels; the point halfway must no longer be green.
    EXPECT_EQ(shot.At({270, 480 + 2 * 96}), (Rgba{0, 255, 0, 255}));
    EXPECT_LT(shot.At({270, 480 + 96}).g, 100);
}

}  // namespace
