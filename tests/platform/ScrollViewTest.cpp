/*
 * Checks where a scroll view puts its content under calls, drags, flings and the wheel, and which
 * presses reach the buttons inside. Each test first builds a view of 600 onto content of 2000,
 * which leaves 1400 to scroll, then drives it through the simulated pointer. The game's time scale
 * is 0 throughout, so all movement seen here runs on unscaled time.
 */
#include "platform/ScrollView.h"

#include "platform/Button.h"
#include "platform/Layout.h"
#include "platform/Time.h"
#include "tests/support/UiFixture.h"

namespace {

/// A view 600 long onto ten buttons of 200, with the game paused.
class Scrolling : public UiFixture {
protected:
    void Build(EScrollAxis a_axis) {
        Time::SetScale(0);
        view = AddBox(*screen, "View", {0, 0}, {600, 600}).Add<ScrollView>(a_axis);
        SceneObject& content = view->AddContent();
        Layout& layout = content.Add<Layout>().FitContent();
        if (a_axis == EScrollAxis::HORIZONTAL)
            layout.Row();
        for (int i = 0; i < 10; ++i)
            AddBox(content, std::to_string(i)).Add<Button>().e_onClick.Add(Count(clicks));
    }

    float Scrolled() const { return view->m_content->AnchoredPosition().y; }

    Ref<ScrollView> view;
    int clicks = 0;
};

TEST_F(Scrolling, ThePositionIsRightBeforeAnyFrameAndWhileHidden) {
    Build(EScrollAxis::HORIZONTAL);
    view->Object().SetActive(false);
    view->SetNormalizedPosition(1);
    view->Object().SetActive(true);
    // At the right end buttons 7, 8 and 9 show, so 8 is in the middle.
    EXPECT_THAT(driver.ScreenPoint(driver.Find("8")), IsAbout(kMiddle.x, kMiddle.y));

    // On scaled time the tween would stand still, as the game is paused. Half of 1400 gives -700.
    TweenScroll(view, 0.5f, 0.2f).Unscaled();
    driver.Advance(1);
    EXPECT_THAT(view->m_content->AnchoredPosition(), IsAbout(-700, 0));
}

TEST_F(Scrolling, AButtonInsideClicksOrScrollsAndIsOutOfReachWhenClipped) {
    Build(EScrollAxis::VERTICAL);
    // For a vertical view 1 is the top, where buttons 0 to 2 show and 3 is clipped.
    EXPECT_EQ(view->NormalizedPosition(), 1);
    EXPECT_TRUE(driver.Tap("1"));
    EXPECT_FALSE(driver.Tap("3"));
    EXPECT_EQ(clicks, 1);

    driver.Press(kMiddle);
    driver.MoveTo(kMiddle + Vec2(0, 70));
    // Holding still before the release keeps the drag from becoming a fling. The 70 pixels are 140
    // units, a tenth of the 1400.
    driver.Advance(0.5);
    driver.Release();
    driver.Advance(1);
    EXPECT_NEAR(Scrolled(), 140, 0.01);
    EXPECT_NEAR(view->NormalizedPosition(), 0.9, 1e-4);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, AFlingCoastsUntilAPressCatchesItWithoutAClick) {
    Build(EScrollAxis::VERTICAL);
    driver.Drag(kMiddle, kMiddle + Vec2(0, 100));
    driver.Advance(0.2);
    const float caughtAt = Scrolled();
    EXPECT_GT(caughtAt, 300);

    driver.Tap(kMiddle);
    driver.Advance(1);
    EXPECT_EQ(Scrolled(), caughtAt);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Scrolling, BothEndsGiveAndSpringBack) {
    Build(EScrollAxis::VERTICAL);
    driver.Press(kMiddle);
    driver.MoveTo(kMiddle - Vec2(0, 200));
    // The pointer went 400 units past the end, but the content follows less than half of the way.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-100), testing::Gt(-200)));
    driver.Release();
    driver.Advance(1.5);
    EXPECT_NEAR(Scrolled(), 0, 0.01);

    driver.Drag(kMiddle, kMiddle + Vec2(0, 400), 4);
    EXPECT_TRUE(driver.AdvanceUntil([&] { return Scrolled() > 1420; }));
    driver.Advance(1.5);
    EXPECT_NEAR(Scrolled(), 1400, 0.01);
}

TEST_F(Scrolling, TheWheelMovesItWithinItsEnds) {
    Build(EScrollAxis::VERTICAL);
    // A notch is 200 units, and the moves add up: 0 to 400, back to 200, then held at 1400 and at
    // 0.
    for (const auto& [notches, scrolled] : {std::pair{-2, 400}, {1, 200}, {-30, 1400}, {30, 0}}) {
        driver.Wheel(kMiddle, notches);
        driver.Advance(1);
        EXPECT_NEAR(Scrolled(), scrolled, 0.01);
    }
}

}  // namespace
