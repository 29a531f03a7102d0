/*
 * Checks small scene components by letting a Driver run frames and then looking at what became of
 * the objects. SceneComponents supplies the app and a camera, Turntable adds a model that can be
 * dragged, and RewardIcons adds a counter for icons to fly to. Directions are compared through
 * Nose, which shows a rotation as a vector. A Ref that turns false is the sign that its object has
 * been destroyed. Most expected values follow from the seconds advanced, so changing a duration
 * means working out the sums again.
 */
#include <gmock/gmock.h>

#include "platform/Assets.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/ParticleSystem.h"
#include "platform/Time.h"
#include "tests/support/Driver.h"
#include "toolkit/scene/CubicFunction.h"
#include "toolkit/scene/DestroyOrDisableAfterPlay.h"
#include "toolkit/scene/DragRotateTag.h"
#include "toolkit/scene/FPSDisplay.h"
#include "toolkit/scene/FaceToCamera.h"
#include "toolkit/scene/IgnoreCollisions2D.h"
#include "toolkit/scene/Rotate.h"
#include "toolkit/scene/TeamTag.h"
#include "toolkit/scene/UIResVFXAsync.h"

using namespace Orlix;

namespace {

constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kAway{0, 0, 1};

// Leaves room for the rounding that builds up when a rotation is applied frame by frame.
MATCHER_P(IsNear, point, "") {
    return glm::distance(arg, point) < 1e-3f;
}

class SceneComponents : public testing::Test {
protected:
    SceneComponents() {
        app.Start();
        camera = SceneObject::Create("Camera").Add<Camera>();
        // Ten units back along z, which leaves the objects around the origin in front of the
        // camera.
        camera->Object().SetPosition({0, 0, -10});
    }

    static SceneObject& Make(std::function<void(SceneObject&)> a_build) { return Instantiate({"Object", a_build}); }
    /// Where the object's own x axis points.
    static Vec3 Nose(const SceneObject& a_object) { return a_object.LocalToWorld(kRight) - a_object.Position(); }

    Driver app;
    Ref<Camera> camera;
};

/// A model one unit across, on a wider stage that takes the pointer.
class Turntable : public SceneComponents {
protected:
    Turntable() {
        SceneObject& stage = Make([this](SceneObject& a_stage) {
            a_stage.Add<BoxCollider>().SetSize({10, 10});
            drag = a_stage.Add<DragRotateTag>();
        });
        model = stage.AddChild("Model");
        // One unit nearer the camera than the stage, so a pointer ray at the centre meets the
        // model before the stage's larger collider.
        model->SetLocalPosition({0, 0, -1});
        model->Add<CircleCollider>();
        drag->SetHeroVisual(model);
        drag->RotationAxis = kAway;
        drag->OnPointerUpEvent = Unowned([this] { ++taps; });
    }

    // Converts a point on the stage's plane to the screen, so the tests can give pointer positions
    // in world units.
    Vec2 At(float a_x) const { return camera->WorldToScreen({a_x, 0, 0}); }
    // The angle about z, between -180 and 180. It starts at 0, with the model's x axis pointing
    // right.
    float Degrees() const { return std::atan2(Nose(*model).y, Nose(*model).x) * kDegreesPerRadian; }

    Ref<DragRotateTag> drag;
    Ref<SceneObject> model;
    int taps = 0;
};

class RewardIcons : public SceneComponents {
protected:
    RewardIcons() {
        Assets::RegisterTemplate("FlyingIcon", [](SceneObject& a_icon) {
            a_icon.Add<Image>();
            a_icon.Add<UIResVFXAsync>();
        });
        counter = SceneObject::Create("Counter");
        counter->SetPosition({400, 900, 0});
    }

    // The result is a Ref because the bunch may destroy itself, and the tests check for that.
    Ref<SceneObject> Burst(std::optional<Item> a_item) const {
        auto& bunch = SceneObject::Create("Bunch").Add<UIResVFXBunchAsync>();
        bunch.ResVFXAsyncAddressablePath = "FlyingIcon";
        bunch.Init(a_item, "Icons[Coin]", counter, Vec3(0), 2);
        return bunch.Object();
    }

    Ref<SceneObject> counter;
};

}  // namespace

TEST_F(SceneComponents, RotateSpinsOnTheChosenTime) {
    const auto spinner = [](Vec3 a_speed, bool a_bUnscaled) -> SceneObject& {
        return Make([&](SceneObject& a_object) {
            auto& rotate = a_object.Add<Rotate>();
            rotate.RotateSpeed = a_speed;
            rotate.ignoreTimescale = a_bUnscaled;
        });
    };
    SceneObject& scaled = spinner({0, 0, 90}, false);
    SceneObject& unscaled = spinner({0, 0, 90}, true);
    SceneObject& still = spinner(Vec3(0), false);
    // At double speed one second gives 2 * 90 = 180 degrees, which points left. The unscaled
    // object turns 90 and points up. The one without speed has switched itself off.
    Time::SetScale(2);
    app.Advance(1);

    EXPECT_THAT(Nose(scaled), IsNear(-kRight));
    EXPECT_THAT(Nose(unscaled), IsNear(kUp));
    EXPECT_FALSE(still.Require<Rotate>().IsEnabled());
}

TEST_F(SceneComponents, RotateOnStartTurnsOnceAboutItsOwnAxesOrTheWorlds) {
    // The starting rotation points the nose up. A turn about the object's own x axis runs along
    // the nose and leaves it there; one about the world's x axis tips it from up to away.
    for (const auto& [space, nose] : {std::pair(ESpace::LOCAL, kUp), std::pair(ESpace::WORLD, kAway)}) {
        SceneObject& object = SceneObject::Create("Object");
        object.SetRotation(EulerRotation({0, 0, 90}));
        auto& turn = object.Add<RotateOnStart>();
        turn.Angles = {90, 0, 0};
        turn.Space = space;
        // Several frames, to prove that the turn happens once. A second world turn would point the
        // nose down.
        app.Step(3);
        EXPECT_THAT(Nose(object), IsNear(nose));
    }
}

TEST_F(SceneComponents, RotateOnStartDrawsNegativeAnglesOnlyWhenAllowed) {
    for (const bool bNegatives : {false, true}) {
        // Starts above any value the nose can reach, as 30 degrees lift it by at most sin 30 =
        // 0.5.
        float lowest = 1;
        for (int i = 0; i < 30; ++i) {
            auto& turn = SceneObject::Create("Object").Add<RotateOnStart>();
            turn.Angles = {0, 0, 30};
            turn.bRandomBetween = true;
            turn.bUseNegativesInRandom = bNegatives;
            app.Step();
            EXPECT_LE(std::abs(Nose(turn.Object()).y), 0.5f);
            lowest = std::min(lowest, Nose(turn.Object()).y);
        }
        // Thirty draws give a negative angle ample chance to appear when it is allowed.
        EXPECT_EQ(lowest < 0, bNegatives);
    }
}

TEST_F(SceneComponents, FaceToCameraUndoesItsParentsSpin) {
    auto& spin = SceneObject::Create("Carousel").Add<Rotate>();
    spin.RotateSpeed = {10, 200, 30};
    SceneObject& sign = spin.Object().AddChild("Sign");
    sign.Add<FaceToCamera>();
    app.Advance(0.5);
    // The camera has not been turned, so a sign facing it keeps its x axis along the world's,
    // whatever the parent does.
    EXPECT_THAT(Nose(sign), IsNear(kRight));
}

TEST_F(SceneComponents, AnEffectRetiresAfterEachWholePlay) {
    const Ref<SceneObject> effect = Make([](SceneObject& a_object) {
        auto& after = a_object.Add<DestroyOrDisableAfterPlay>();
        after.PS = a_object.Add<ParticleSystem>();
        // Three seconds at double speed play in 1.5; with the delay of 0.5 the effect retires
        // after 2.
        after.PS->m_duration = 3;
        after.PS->m_simulationSpeed = 2;
        after.Delay = 0.5f;
    });
    app.Advance(1);
    // Switching off and on after one second restarts the count. Otherwise the effect would be gone
    // well before the next 1.9 seconds are over.
    effect->SetActive(false);
    effect->SetActive(true);
    app.Advance(1.9);
    EXPECT_TRUE(effect->IsActive());
    app.Advance(0.2);
    EXPECT_FALSE(effect->IsActive());

    effect->Require<DestroyOrDisableAfterPlay>().bDestroy = true;
    effect->SetActive(true);
    app.Advance(2.1);
    EXPECT_FALSE(effect);
}

TEST_F(SceneComponents, ListedCollidersMeetOnlyOutsiders) {
    int meetings = 0;
    Make([&](SceneObject& a_group) {
        // All the colliders sit at the same place. If members met each other too, each would count
        // two more meetings, making nine instead of three.
        auto& listed = a_group.Add<IgnoreCollisions2D>().IgnoreUs;
        for (int i = 0; i < 3; ++i)
            listed.emplace_back(a_group.AddChild("Member").Add<CircleCollider>())->e_onEnter.Add(Unowned([&] {
                ++meetings;
            }));
        // An empty entry in the list must be passed over.
        listed.emplace_back();
    });
    SceneObject::Create("Outsider").Add<CircleCollider>();
    app.Step();
    EXPECT_EQ(meetings, 3);
}

TEST_F(SceneComponents, FPSDisplayColoursTheRate) {
    // The halves show that the text cuts the fraction off. The rates lie on both sides of each
    // change of colour.
    const std::tuple<double, const char*, Color> cases[] = {{14.5, "14 FPS", {1, 0, 0, 1}},
                                                            {15.5, "15 FPS", {1, 0.92156863f, 0.015686275f, 1}},
                                                            {25.5, "25 FPS", {0, 1, 0, 1}}};
    Label& label = SceneObject::Create("Rate").Add<Label>();
    label.Object().Add<FPSDisplay>();
    // With scaled time standing still, the rate must come from real time.
    Time::SetScale(0);
    for (const auto& [rate, text, color] : cases) {
        app.frameSeconds = 1 / rate;
        // Long enough for frames at the new rate to replace the previous case's in the reading.
        app.Advance(2);
        EXPECT_EQ(label.Text(), text);
        EXPECT_EQ(label.m_color, color);
    }
}

TEST_F(SceneComponents, OnlyTaggedObjectsOfOneTeamAreFriends) {
    using namespace TeamTagStatics;
    const SceneObject* archer = &SceneObject::Create("Archer").Add<TeamTag>().Object();
    const SceneObject* arrow = &SceneObject::Create("Arrow").Add<TeamTag>().Object();
    const SceneObject* tree = &SceneObject::Create("Tree");
    SetTeamTag(archer, 2);
    // The arrow has a tag but has not been given a team, so it does not match team 2.
    EXPECT_FALSE(IsFriendlyTeam(archer, arrow));

    SetTeamTag(arrow, archer);
    // Copying from an object without a tag changes nothing; the arrow keeps the team it took from
    // the archer.
    SetTeamTag(arrow, tree);
    EXPECT_TRUE(IsFriendlyTeam(archer, arrow));
    // Without a tag an object is not even its own friend.
    EXPECT_FALSE(IsFriendlyTeam(tree, tree));
    EXPECT_FALSE(IsFriendlyTeam(nullptr, arrow));
}

TEST(CubicFunction, WeighsEachPower) {
    // The first coefficient belongs to the cube: 1000 + 2 * 100 + 3 * 10 + 4.
    EXPECT_EQ((CubicFunction{1, 2, 3, 4}.Value(10)), 1234);
}

TEST_F(Turntable, TellsATapOnTheModelFromAMiss) {
    app.Tap(At(0));
    app.Tap(At(2));
    // Crosses the model but begins beside it, so it neither turns the model nor counts as a tap.
    app.Drag(At(2), At(-2));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(Degrees(), 0);

    drag->bUseCanvasRaycater = true;
    // The same spot that missed before now counts, since with this flag the model itself need not
    // be hit.
    app.Tap(At(2));
    EXPECT_EQ(taps, 2);
}

TEST_F(Turntable, FollowsADragAndRunsOnAfterIt) {
    app.Press(At(0));
    app.MoveTo(At(-0.9f));
    // A small movement does not turn the model yet, which leaves room for an unsteady tap.
    EXPECT_EQ(Degrees(), 0);
    app.MoveTo(At(-2.4f));
    EXPECT_NEAR(Degrees(), 5, 0.01);

    app.Release();
    app.Advance(3);
    // After release each step turns 0.9 of the one before: 5 + 4.5 + 4.05 and so on, adding up to
    // 5 / 0.1 = 50 degrees.
    EXPECT_NEAR(Degrees(), 5 / (1 - 0.9), 0.05);
    EXPECT_EQ(taps, 0);
}

TEST_F(Turntable, NoticesFlicksThatFollowEachOtherQuickly) {
    int spins = 0;
    drag->EventOnFastRotation.Add(Unowned([&] { ++spins; }));
    drag->FastRotationThreshold = 7;
    const auto flickThreeTimes = [&](double a_pause) {
        // Lets the run-on from earlier flicks die down before the next series.
        app.Advance(3);
        // The pause sits in the loop's step, so it follows each flick. Doing the whole drag in one
        // frame is what makes it fast.
        for (int i = 0; i < 3; ++i, app.Advance(a_pause))
            app.Drag(At(0), At(2), /*a_frames=*/1);
    };

    flickThreeTimes(2.5);
    EXPECT_EQ(spins, 0);
    // Three quick flicks raise one event between them, not one each.
    flickThreeTimes(0.5);
    EXPECT_EQ(spins, 1);
}

TEST_F(RewardIcons, ComeInTheNumberOfTheRewardUpToADozen) {
    // An amount of 30 is cut to 12, a default Item brings no icons, and no item at all brings ten.
    const std::pair<std::optional<Item>, int> cases[] = {{Item{.amount = 30}, 12}, {Item(), 0}, {std::nullopt, 10}};
    for (const auto& [item, icons] : cases) {
        const Ref<SceneObject> bunch = Burst(item);
        app.Advance(0.5);
        EXPECT_EQ(bunch->ChildCount(), icons);
        app.Advance(2);
        // A bunch goes once its icons are done; one that had none stays.
        EXPECT_EQ(static_cast<bool>(bunch), icons == 0);
    }
}

TEST_F(RewardIcons, ScatterInTurnThenFlyToTheCounter) {
    const Ref<SceneObject> bunch = Burst(Item{.amount = 3});
    app.Step(5);
    const Ref<SceneObject> first = bunch->Child(0);
    EXPECT_TRUE(first->IsActive());
    // The icons appear one after another, so the third is still waiting when the first is out.
    EXPECT_FALSE(bunch->Child(2).IsActive());
    EXPECT_EQ(first->Require<Image>().GetSprite(), Assets::GetSprite("Icons[Coin]"));

    app.Advance(0.28);
    // The icon swells to about three times its size before it sets off.
    EXPECT_NEAR(first->LocalScale().x, 3, 0.2);
    app.Advance(0.55);
    EXPECT_LT(glm::distance(first->Position(), counter->Position()), 150);
    EXPECT_TRUE(app.AdvanceUntil([&] { return !first; }, 0.15));
    app.Step(2);
    // The arrival makes the counter swell for a moment.
    EXPECT_GT(counter->LocalScale().x, 1);
    EXPECT_TRUE(app.AdvanceUntil([&] { return !bunch; }, 0.25));
}

TEST_F(RewardIcons, EndQuietlyWhenTheCounterIsGone) {
    const Ref<SceneObject> bunch = Burst(Item{.amount = 5});
    app.Advance(0.5);
    // Half a second in, with the icons under way. They lose their target and must still finish, or
    // the bunch would stay behind.
    counter->DestroyNow();
    app.Advance(1.5);
    EXPECT_FALSE(bunch);
}
