/*
 * Presses a box on a test screen and checks what its button scripts make of it: click handlers,
 * the shrinking and bouncing animation, and double clicks. The driver supplies the finger and the
 * time, and the results are read from counters, the log and the box's scale.
 */
#include "platform/Button.h"
#include "platform/ScrollView.h"
#include "platform/Time.h"
#include "tests/support/UiFixture.h"
#include "toolkit/ui/ClickListener.h"
#include "toolkit/ui/DoubleClickListener.h"
#include "toolkit/ui/UIButtonAnimation.h"
#include "toolkit/ui/UIButtonClick.h"

namespace Orlix {
namespace {

class CountingButton : public UIButtonClick {
public:
    int clicks = 0;

private:
    void OnButtonClick() override { ++clicks; }
};

class Buttons : public UiFixture {
protected:
    float ScaleAfter(double a_seconds) {
        driver.Advance(a_seconds);
        return box.LocalScale().x;
    }

    SceneObject& box = AddBox(*screen, "Button");
};

TEST_F(Buttons, AHandlerHearsEachClickOnceWhileItIsEnabled) {
    box.Add<Button>();
    CountingButton& handler = box.Add<CountingButton>();
    // The plain base class logs a line per click. Its two lines prove that both taps arrived,
    // although the handler, disabled for the first, counts one.
    box.Add<UIButtonClick>();

    handler.SetEnabled(false);
    driver.Tap(box);
    handler.SetEnabled(true);
    // Switching off and on must not subscribe the handler a second time.
    box.SetActive(false);
    box.SetActive(true);
    driver.Tap(box);

    EXPECT_EQ(handler.clicks, 1);
    EXPECT_EQ(driver.log.Count("Implement method in inherited scripts..."), 2);
}

TEST_F(Buttons, APressShrinksAndAReleaseBouncesPausedOrNot) {
    driver.frameSeconds = 0.02;
    box.SetLocalScale(2);
    UIButtonAnimation& animation = box.Add<UIButtonAnimation>();
    // At a time scale of 0 the game is paused, yet the motion must be the same. From a scale of 2,
    // a press goes to 95%, or 1.9, and a release overshoots to 103%, or 2.06, before it settles at
    // 2.
    for (const float timeScale : {1.f, 0.f}) {
        Time::SetScale(timeScale);
        driver.Press(kMiddle);
        EXPECT_NEAR(ScaleAfter(0.2), 1.9, 1e-3);
        driver.Release();
        EXPECT_NEAR(ScaleAfter(0.16), 2.06, 5e-3);
        EXPECT_NEAR(ScaleAfter(0.14), 2, 1e-3);
    }

    // Without the scale up, the button stays at its pressed size after the release.
    animation.isScaleUp = false;
    driver.Press(kMiddle);
    driver.Advance(0.2);
    driver.Release();
    EXPECT_NEAR(ScaleAfter(1), 1.9, 1e-3);
}

TEST_F(Buttons, SlidingOffLetsGoQuietlyUnlessItIsADrag) {
    box.Add<UIButtonAnimation>();
    const auto pressAndSlideOff = [&] {
        driver.Press(kMiddle);
        driver.Advance(0.25);
        driver.MoveTo(kMiddle + Vec2(150, 0));
        return ScaleAfter(0.15);
    };

    EXPECT_FLOAT_EQ(pressAndSlideOff(), 1);
    driver.Release();
    EXPECT_FLOAT_EQ(ScaleAfter(0.15), 1);

    // Inside a scroll view the same slide is a drag, so the button stays pressed at 0.95 until the
    // release, which then bounces.
    screen->Add<ScrollView>();
    EXPECT_FLOAT_EQ(pressAndSlideOff(), 0.95f);
    driver.Release();
    EXPECT_GT(ScaleAfter(0.15), 1.02);
}

TEST_F(Buttons, ADoubleClickTakesTwoFreshClicksCloseTogether) {
    int clicks = 0, doubleClicks = 0;
    box.Add<ClickListener>().EventOnClick.Add(Count(clicks));
    box.Add<DoubleClickListener>().EventDoubleClick.Add(Count(doubleClicks));

    // The second click completes a pair. The third is just as close, but the second is used up, so
    // it starts afresh. The fourth comes too late for it and becomes a new first, which the fifth
    // completes.
    for (const auto& [gap, expected] : {std::pair{0.0, 0}, {0.3, 1}, {0.3, 1}, {0.6, 1}, {0.3, 2}}) {
        driver.Advance(gap);
        driver.Tap(box);
        EXPECT_EQ(doubleClicks, expected);
    }
    EXPECT_EQ(clicks, 5);
}

}  // namespace
}  // namespace Orlix
