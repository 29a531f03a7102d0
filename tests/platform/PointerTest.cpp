/*
 * Drives presses, drags, pinches and the wheel through the driver and checks who hears of them.
 * The fixture puts a map with colliders behind a screen canvas; its Listener records the reports
 * that reach the map, and a counter takes the button clicks. Take hands over the reports and
 * empties the list, so each check covers only what came since the last one.
 */
#include "platform/Pointer.h"

#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/Collider.h"
#include "tests/support/UiFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what it is told, and measures pinches as the map's input does.
class Listener : public Component, public IPressHandler, public IClickHandler, public IDragHandler {
public:
    std::vector<std::string> Take() { return std::exchange(m_reports, {}); }

    float spread = 0;
    int loneFingerReports = 0;

private:
    void OnPointerDown(const PointerEvent&) override { Track("down"); }
    void OnDrag(const PointerEvent&) override { Track("drag"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnEndDrag(const PointerEvent&) override {
        Note("end");
        m_distance = 0;
    }

    void Note(const std::string& a_report) {
        // Repeats in a row are kept once, so a drag over many frames reads as one "drag" and two
        // fingers landing together as one "down".
        if (m_reports.empty() || m_reports.back() != a_report)
            m_reports.push_back(a_report);
    }
    void Track(const std::string& a_report) {
        Note(a_report);
        if (Pointer::TouchCount() < 2) {
            ++loneFingerReports;
            return;
        }
        const float distance = glm::distance(Pointer::TouchPosition(0), Pointer::TouchPosition(1));
        // Zero means that there is no earlier distance: the first measurement only sets the base.
        // OnEndDrag returns to zero, so the jump to the next pinch is not added to spread.
        if (m_distance != 0)
            spread += distance - m_distance;
        m_distance = distance;
    }

    std::vector<std::string> m_reports;
    float m_distance = 0;
};

class Touching : public UiFixture {
protected:
    Touching() {
        SceneObject& root = SceneObject::Create("Map");
        root.Add<BoxCollider>().SetSize({100, 100});
        root.AddChild("Star").Add<CircleCollider>();
        map = root.Add<Listener>();
    }

    Button& AddButton(SceneObject& a_parent, int& o_clicks) {
        Button& button = AddBox(a_parent, "Button").Add<Button>();
        // The handler counts into o_clicks, which must therefore outlive the button.
        button.e_onClick.Add(Count(o_clicks));
        return button;
    }

    Ref<Listener> map;
    int clicks = 0;
};

TEST_F(Touching, APressIsAClickUntilItPassesTheThresholdAndADragForGood) {
    // The threshold lies between the 9 pixels here and the 11 below. Once it is passed, returning
    // to the start does not bring the click back.
    driver.Drag(kMiddle, kMiddle + Vec2(9, 0));
    EXPECT_THAT(map->Take(), ElementsAre("down", "up", "click"));

    driver.Press(kMiddle);
    driver.MoveTo(kMiddle + Vec2(11, 0));
    driver.MoveTo(kMiddle);
    driver.Release();
    EXPECT_THAT(map->Take(), ElementsAre("down", "drag", "up", "end"));
}

TEST_F(Touching, AButtonClicksOnlyWhenReleasedOverItAndAlwaysShieldsTheMap) {
    Button& button = AddButton(*screen, clicks);
    AddBox(button.Object(), "Icon", {0, 0}, {40, 40});

    // 40 pixels would be a drag on the map, but the pointer is still over the button, so it
    // clicks; 60 pixels end outside it.
    driver.Drag(kMiddle, kMiddle + Vec2(40, 0));
    EXPECT_EQ(clicks, 1);

    driver.Drag(kMiddle, kMiddle + Vec2(60, 0));
    button.SetInteractable(false);
    driver.Tap(kMiddle);
    button.SetInteractable(true).SetEnabled(false);
    driver.Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(map->Take(), IsEmpty());
}

TEST_F(Touching, ReachesWhateverIsTopmostAndTakesThePointer) {
    SceneObject& tag = SceneObject::Create("Tag");
    tag.Add<Canvas>(ECanvasSpace::WORLD, -1);
    tag.SetLocalScale(0.01f);
    SceneObject& price = AddBox(tag, "Price");
    SceneObject& earlier = AddBox(*screen, "Earlier");
    SceneObject& later = AddBox(*screen, "Later");
    SceneObject& raised = AddBox(earlier, "Raised");
    raised.Add<Canvas>(ECanvasSpace::WORLD, 5);

    // Raised is a child of Earlier, yet its own canvas of order 5 lifts it above Later. Each step
    // below then takes away the topmost candidate.
    EXPECT_EQ(Pointer::ObjectAt(kMiddle), &raised);
    raised.SetActive(false);
    later.Require<Image>().SetAlpha(0);
    // An image with alpha 0 still catches the pointer; one scaled to zero does not.
    EXPECT_EQ(Pointer::ObjectAt(kMiddle), &later);
    later.SetLocalScale(0);
    EXPECT_EQ(Pointer::ObjectAt(kMiddle), &earlier);
    screen->Add<CanvasGroup>().SetBlocksRaycasts(false);
    EXPECT_EQ(Pointer::ObjectAt(kMiddle), &price);
    price.Require<Image>().IgnorePointer();
    // Either the map or its child Star may be hit, so the check accepts both.
    EXPECT_TRUE(Pointer::ObjectAt(kMiddle)->IsWithin(map->Object()));
}

TEST_F(Touching, LosingTheFocusEndsDragsAndClicksNothing) {
    AddButton(*screen, clicks);
    driver.Press(kMiddle, 0);
    driver.Press({50, 50}, 1);
    driver.MoveTo({90, 50}, 1);

    driver.LoseFocus();
    EXPECT_THAT(map->Take(), ElementsAre("down", "drag", "up", "end"));
    EXPECT_EQ(Pointer::TouchCount(), 0);

    driver.Tap(kMiddle);
    driver.GainFocus();
    // These releases belong to presses that the loss of focus has already ended, so they must
    // report nothing.
    driver.Release(0);
    driver.Release(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(map->Take(), IsEmpty());
}

TEST_F(Touching, AFingerOutlivesItsTargetWithoutClickingWhatReplacesIt) {
    Button& doomed = AddButton(*screen, clicks);
    driver.Press(kMiddle, 0);
    driver.Press({50, 50}, 1);
    driver.MoveTo({90, 50}, 1);
    doomed.Object().DestroyNow();
    map->Object().DestroyNow();
    Button& successor = AddButton(*screen, clicks);
    // The button destroys itself inside its own click, so the dispatch must survive losing its
    // target. Only the final tap gets here, as the held finger was pressed on the doomed button.
    successor.e_onClick.Add(&successor, [&successor] { successor.Object().DestroyNow(); });

    driver.MoveTo({120, 50}, 1);
    driver.Release(1);
    driver.Release(0);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Pointer::TouchCount(), 0);

    driver.Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Touching, TwoFingersReportTheirDistance) {
    driver.Pinch(kMiddle, 100, 300);
    // The changes between measurements add up to the last distance less the first: 300 - 100.
    EXPECT_NEAR(map->spread, 200, 0.01);
}

TEST_F(Touching, TheWheelIsAPinchThatIsNeverALoneFingerOrATap) {
    for (const float notches : {1.f, 0.1f, -3.f, -40.f}) {
        map->spread = 0;
        driver.Wheel(kMiddle, notches);
        // A notch is worth 50 pixels in the end, so less than 25 a notch here shows that the
        // movement is spread over time.
        EXPECT_LT(std::abs(map->spread), std::abs(notches) * 25) << "It takes several frames";
        driver.Advance(0.7);

        EXPECT_NEAR(map->spread, notches * 50, 0.1);
        EXPECT_THAT(map->Take(), testing::Not(testing::Contains("click")));
        EXPECT_EQ(map->loneFingerReports, 0);
        EXPECT_EQ(Pointer::TouchCount(), 0);
    }
}

TEST_F(Touching, TheWheelGivesWayToRealFingersAndToTheScreensUi) {
    driver.Wheel(kMiddle, 5);
    map->Take();
    driver.Press(kMiddle);
    driver.Wheel(kMiddle, 1);
    EXPECT_EQ(Pointer::TouchCount(), 1);
    driver.Release();
    // The real press first ends both of the wheel's fingers, each with "up" and "end". The second
    // wheel turn adds nothing while the finger is down, so its release is still a click.
    EXPECT_THAT(map->Take(), ElementsAre("up", "end", "up", "end", "down", "up", "click"));

    AddBox(*screen, "Popup");
    driver.Wheel(kMiddle, 1);
    EXPECT_THAT(map->Take(), IsEmpty());
}

}  // namespace
