/*
 * Checks which overlaps between colliders are reported, in what order, and what a ray hits. Every
 * test starts with one beam whose enter and exit events append a plus or a minus and the other
 * object's name to a shared list. A test moves, resizes or removes colliders, and then takes the
 * reports of one step.
 */
#include "platform/Collider.h"

#include <gmock/gmock.h>

#include "platform/SceneObject.h"
#include "tests/support/Driver.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Triggers : public testing::Test {
protected:
    /// A beam 0.2 wide that reaches 4 up from the origin.
    Triggers() {
        driver.Start();
        beam = SceneObject::Create("beam").Add<BoxCollider>();
        beam->SetSize({0.2f, 4});
        beam->SetOffset({0, 2});
        beam->e_onEnter.Add(Unowned([this](Collider& a_other) { reports.push_back("+" + a_other.Object().Name()); }));
        beam->e_onExit.Add(Unowned([this](Collider& a_other) { reports.push_back("-" + a_other.Object().Name()); }));
    }

    static CircleCollider& Disc(const std::string& a_name, Vec3 a_position) {
        SceneObject& object = SceneObject::Create(a_name);
        object.SetPosition(a_position);
        return object.Add<CircleCollider>();
    }

    // Emptying the list here means that each call returns only what was reported since the last
    // one.
    std::vector<std::string> NextReports() {
        driver.Step();
        return std::exchange(reports, {});
    }

    std::vector<std::string> reports;
    Driver driver;
    Ref<BoxCollider> beam;
};

TEST_F(Triggers, ATurningBeamReportsExitsBeforeEnters) {
    Disc("left", {-3, 0, 0});
    // The beam's side is at 0.1, so this disc's centre is 0.45 away from it and the next one's is
    // 0.55; a radius of 0.5 separates the two.
    Disc("grazed", {0.55f, 2, 0});
    Disc("missed", {0.65f, 3, 0});
    EXPECT_THAT(NextReports(), ElementsAre("+grazed"));
    EXPECT_THAT(NextReports(), IsEmpty());

    // A quarter turn lays the beam along the negative x axis, from -4 to 0.
    beam->Object().SetRotation(EulerRotation({0, 0, 90}));
    EXPECT_THAT(NextReports(), ElementsAre("-grazed", "+left"));
}

TEST_F(Triggers, AnOutlineIsTouchedOnlyWhereItIsFilled) {
    SceneObject& bay = SceneObject::Create("bay");
    // The outline is an arch: its opening runs from -1 to 1 and up to 5, and the beam of height 4
    // stands in it untouched.
    bay.Add<OutlineCollider>().SetOutline({{{-2, -1}, {-1, -1}, {-1, 5}, {1, 5}, {1, -1}, {2, -1}, {2, 9}, {-2, 9}}});
    EXPECT_THAT(NextReports(), IsEmpty());

    // The offset stays at 2, so the beam now runs from -1.5 to 5.5 and enters the filled part at
    // 5.
    beam->SetSize({0.2f, 7});
    EXPECT_THAT(NextReports(), ElementsAre("+bay"));

    beam->SetSize({0.2f, 1});
    beam->SetOffset({0, 7});
    EXPECT_THAT(NextReports(), IsEmpty()) << "wholly inside is still overlapping";

    bay.SetLocalScale(0);
    EXPECT_THAT(NextReports(), ElementsAre("-bay"));
}

TEST_F(Triggers, EveryEnterHasItsExit) {
    CircleCollider& blinking = Disc("blinking", {0, 1, 0});
    CircleCollider& doomed = Disc("doomed", {0, 2, 0});
    EXPECT_THAT(NextReports(), ElementsAre("+blinking", "+doomed"));

    // Switching off and on between two steps still yields an exit and a new enter.
    blinking.SetEnabled(false);
    blinking.SetEnabled(true);
    doomed.Object().Destroy();
    EXPECT_THAT(NextReports(), ElementsAre("-blinking", "+blinking", "-doomed"));

    beam->Object().SetActive(false);
    EXPECT_THAT(NextReports(), ElementsAre("-blinking"));
}

TEST_F(Triggers, AColliderDestroyedByAnEarlierReportIsNotReported) {
    Disc("first", {0, 1, 0});
    const Ref<SceneObject> second = Disc("second", {0, 2, 0}).Object();
    // The first disc's report runs this handler before the second disc's turn comes.
    beam->e_onEnter.Add(Unowned([&] { second->DestroyNow(); }));

    EXPECT_THAT(NextReports(), ElementsAre("+first"));
    EXPECT_THAT(NextReports(), IsEmpty());
}

TEST_F(Triggers, IgnoredPairsStaySilent) {
    Physics::IgnoreOverlaps(Disc("ignored", {0, 1, 0}), *beam);
    Disc("heard", {0, 1, 0});

    EXPECT_THAT(NextReports(), ElementsAre("+heard"));
}

TEST_F(Triggers, ARayFindsItsLayerWithinItsReachNearestFirst) {
    // These two are equally far along the ray, so the one nearer to its line comes first, although
    // it was created later.
    Collider &offCentre = Disc("", {0.4f, 1, 0}), &centred = Disc("", {0.1f, 1, 0});
    Collider &inFront = Disc("", {0.45f, 1, -1}), &tooFar = Disc("", {0, 1, 95}), &behind = Disc("", {0, 1, -20});
    for (Collider* star : {&offCentre, &centred, &inFront, &tooFar, &behind})
        star->Object().SetLayer("Star");

    EXPECT_THAT(Physics::RayTest({0, 1, -10}, "Star", 100), ElementsAre(&inFront, &centred, &offCentre));
    // At height 3 the ray passes above the discs, which end at 1.5, and meets only the beam.
    EXPECT_THAT(Physics::RayTest({0, 3, -10}), ElementsAre(beam.Get()));
}

}  // namespace
