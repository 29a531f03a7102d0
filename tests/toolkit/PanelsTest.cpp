/*
 * Tests popups, panels, a covering overlay and toasts on a simulated screen. The fixtures take the
 * time scale as a parameter, so each test runs once with the game going and once with it paused,
 * which separates what animates regardless of the pause from what waits for game time. A test
 * advances the driver to a chosen moment of an animation and then checks scale, alpha, position or
 * visible texts. The Panels fixture also collects the close callbacks in reports, so that their
 * order and number can be checked.
 */
#include "platform/Assets.h"
#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/Label.h"
#include "platform/Time.h"
#include "tests/support/UiFixture.h"
#include "toolkit/ui/BigPanel.h"
#include "toolkit/ui/PopupPanel.h"
#include "toolkit/ui/UILoaderBetween.h"
#include "toolkit/ui/UIPopUps.h"
#include "toolkit/ui/UIPopupMessage.h"
#include "toolkit/ui/UIShowHideElement.h"

namespace Orlix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Runs with the game going, and with it paused.
class PausedOrNot : public UiFixture, public testing::WithParamInterface<float> {
protected:
    PausedOrNot() { Time::SetScale(GetParam()); }

    /// Whether what runs on game time has stood still for a while, if the game is paused. Unpauses it.
    bool WaitsForUnpause(const std::function<bool()>& a_isDone) {
        // With the game going, the first operand is false, so no time passes and the answer is
        // true. When paused, the condition gets two seconds in which it must not come true. The
        // scale is 1 afterwards in both cases, so a test that needs the pause again has to restore
        // it.
        const bool bRanOn = GetParam() == 0 && driver.AdvanceUntil(a_isDone, 2);
        Time::SetScale(1);
        return !bRanOn;
    }
};

class CountingPopup : public PopupPanel {
public:
    void Close() override {
        // Counted before the base class decides, so requests that it ignores are included.
        ++closeRequests;
        PopupPanel::Close();
    }

    int closeRequests = 0;
};

class Panels : public PausedOrNot {
protected:
    Panels() {
        SceneObject& root = AddBox(*screen, "Popup", {0, 0}, {1080, 1920});
        SceneObject& window = AddBox(root, "Window", {0, 0}, {600, 600});
        popup = root.Add<CountingPopup>();
        popup->Background = root.Require<Image>();
        popup->ScalableRect = window;
        popup->InnerCGroup = window.Add<CanvasGroup>();
        popup->CloseButton = AddBox(window, "Close").Add<Button>();
        root.SetActive(false);
    }

    void Listen(IPanel& a_panel) {
        a_panel.InitCloseCallbacksInUIManager(
            Unowned([this] { reports.push_back("start"); }),
            Unowned([this](IPanel&, bool a_bDelete) { reports.push_back(a_bDelete ? "deleted" : "kept"); }));
    }

    Ref<CountingPopup> popup;
    std::vector<std::string> reports;
};

TEST_P(Panels, APopupIgnoresEverythingWhileItAnimatesAndDestroysItselfOnClosing) {
    Listen(*popup);
    popup->Show();
    driver.Advance(0.2);
    // Midway through opening, the window is larger than its final size of 1.
    EXPECT_GT(popup->ScalableRect->LocalScale().x, 1.05);
    EXPECT_FALSE(driver.Tap("Close"));
    // Ignored because the popup is still opening, yet counted: this call and the later tap make
    // the two closeRequests expected below.
    popup->Close();
    driver.Advance(0.3);
    EXPECT_TRUE(popup->IsPanelShown && !popup->IsShowing() && !popup->IsClosing());
    EXPECT_FLOAT_EQ(popup->Background->m_color.a, 0.82f);
    EXPECT_THAT(popup->ScalableRect->LocalScale(), IsAbout(1, 1));

    EXPECT_TRUE(driver.Tap("Close"));
    EXPECT_EQ(popup->closeRequests, 2);
    // A Show() during closing must not turn it round; the scale still goes to 0.
    popup->Show();
    driver.Advance(0.5);
    EXPECT_THAT(popup->ScalableRect->LocalScale(), IsAbout(0, 0));
    EXPECT_THAT(reports, ElementsAre("start"));

    // The window has shrunk to nothing by 0.5 s, but the report and the destruction come only
    // between 0.5 and 0.65 s after the tap.
    driver.Advance(0.15);
    EXPECT_THAT(reports, ElementsAre("start", "deleted"));
    EXPECT_FALSE(popup);
}

TEST_P(Panels, AKeptPopupOpensAgainAsNew) {
    popup->DeleteOnClose = false;
    for (int opening = 1; opening <= 2; ++opening) {
        popup->Show();
        // The first opening leaves the background tinted, so the second pass shows that Show()
        // starts the fade from 0 again.
        EXPECT_EQ(popup->Background->m_color.a, 0);
        driver.Advance(0.55);
        EXPECT_TRUE(driver.Tap("Close"));
        driver.Advance(0.65);
        EXPECT_FALSE(popup->Object().IsActive() || popup->IsPanelShown);
        // One request per opening. If Show() added the button's callback a second time, the second
        // tap would count twice and give 3.
        EXPECT_EQ(popup->closeRequests, opening);
    }
}

TEST_P(Panels, AnUnopenedPopupClosesAllTheSameWhileHidden) {
    Listen(*popup);
    // The popup's object is still inactive here, so closing has to finish without the object being
    // switched on first.
    popup->Close();
    driver.Advance(0.55);
    EXPECT_TRUE(popup && popup->IsClosing());
    driver.Advance(0.1);
    EXPECT_THAT(reports, ElementsAre("start", "deleted"));
    EXPECT_FALSE(popup);
}
TEST_P(Panels, ABarePopupOpensOnGameTimeAndStillFinishesClosing) {
    // None of the popup's parts, such as Background or ScalableRect, are set, so both animations
    // must cope without them.
    const Ref<PopupPanel> bare = screen->AddChild("Bare").Add<PopupPanel>();
    bare->Show();
    EXPECT_TRUE(WaitsForUnpause([&] { return !bare->IsShowing(); }));
    driver.Advance(0.45);
    EXPECT_TRUE(bare->IsShowing());
    // Takes the opening past its end, since a Close() during it would be ignored.
    driver.Advance(0.1);

    // WaitsForUnpause() has set the scale to 1. Restoring the parameter makes the paused run prove
    // that closing needs no game time.
    Time::SetScale(GetParam());
    bare->Close();
    driver.Advance(0.55);
    EXPECT_TRUE(bare->IsClosing());
    driver.Advance(0.1);
    EXPECT_FALSE(bare);
}

TEST_P(Panels, ABigPanelFadesOnGameTimeAndStaysBehindTransparent) {
    BigPanel& panel = AddBox(*screen, "Big").Add<BigPanel>();
    panel.CGroup = panel.Object().Add<CanvasGroup>();
    panel.CloseButton = panel.Object().Add<Button>();
    Listen(panel);

    panel.Show();
    EXPECT_TRUE(WaitsForUnpause([&] { return panel.CGroup->Alpha() > 0; }));
    // The fade has only begun, and the panel takes no taps until it is over.
    EXPECT_FALSE(driver.Tap("Big"));
    driver.Advance(0.4);
    EXPECT_EQ(panel.CGroup->Alpha(), 1);
    EXPECT_TRUE(driver.Tap("Big"));
    driver.Advance(0.45);

    EXPECT_THAT(reports, ElementsAre("start", "kept"));
    // Unlike a popup, the closed panel stays active at alpha 0, so it must also stop taking taps.
    EXPECT_TRUE(panel.Object().IsActive());
    EXPECT_EQ(panel.CGroup->Alpha(), 0);
    EXPECT_FALSE(driver.Tap("Big"));
}

using Overlay = PausedOrNot;

TEST_P(Overlay, CoversTheScreenAroundTheActionOnGameTime) {
    const auto build = [](SceneObject& a_canvas) {
        SceneObject& overlay = a_canvas.AddChild("Overlay");
        overlay.Add<CanvasGroup>().SetAlpha(0);
        overlay.Add<UILoaderBetween>().m_timeToShowHide = 0;
        overlay.SetActive(false);
        a_canvas.AddChild("Hud");
    };
    // Overlay is added before Hud but is found at index 1, so it has moved itself to the end of
    // the children.
    SceneObject& overlay = Instantiate({"Canvas", build}).Child(1);
    ASSERT_EQ(overlay.Name(), "Overlay");
    // No alpha is negative, so -1 means that the action has not run yet.
    float alphaAtAction = -1;

    UILoaderBetween::ShowHide(Unowned([&] { alphaAtAction = overlay.Require<CanvasGroup>().Alpha(); }));
    EXPECT_TRUE(WaitsForUnpause([&] { return alphaAtAction >= 0; }));
    // Although m_timeToShowHide is 0, the cover is not instant: the action runs between 0.45 and
    // 0.95 s, when the overlay is almost opaque.
    driver.Advance(0.45);
    EXPECT_EQ(alphaAtAction, -1);
    driver.Advance(0.5);
    EXPECT_NEAR(alphaAtAction, 1, 0.01);
    EXPECT_TRUE(overlay.IsActive());
    driver.Advance(0.1);
    EXPECT_FALSE(overlay.IsActive());
    EXPECT_EQ(overlay.Require<CanvasGroup>().Alpha(), 0);
}

TEST_P(Overlay, WhenThereIsNoneTheWorkGoesOnAtOnce) {
    int calls = 0;
    // No time is advanced in this test, so both callbacks must have run inside the calls
    // themselves.
    UILoaderBetween::Show(Count(calls));
    UILoaderBetween::Hide(Count(calls));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(driver.log.Count("Unable to find UILoaderBetween object on the scene!"), 2);
}

class Toasts : public PausedOrNot {
protected:
    Toasts() {
        Assets::RegisterTemplate("Toast", [](SceneObject& a_toast) {
            UIPopupMessage& message = a_toast.Add<UIPopupMessage>();
            message.Description = a_toast.Add<Label>();
            message.SHE = AddSlide(a_toast);
        });
        toasts = screen->AddChild("Toasts").Add<UIPopUps>();
        toasts->InfoPanelRef = "Toast";
    }

    static UIShowHideElement& AddSlide(SceneObject& a_object) {
        UIShowHideElement& slide = a_object.Add<UIShowHideElement>();
        slide.bMove = true;
        slide.HiddenPosition = {0, 300};
        // Linear easing makes the offset proportional to time, which the halfway checks rely on.
        slide.Ease = EEase::LINEAR;
        return slide;
    }

    Ref<UIPopUps> toasts;
};

TEST_P(Toasts, AnElementSlidesAfterItsDelayAndAShowCallsOffAHide) {
    SceneObject& bar = AddBox(*screen, "Bar");
    UIShowHideElement& slide = AddSlide(bar);
    slide.bScale = true;
    slide.Delay = 0.1f;

    slide.Hide(/*a_bFromShown=*/true);
    // Less the delay of 0.1 s, this is 0.15 s of movement. Being at 150 of 300 then means that a
    // slide lasts 0.3 s.
    driver.Advance(0.25);
    EXPECT_THAT(bar.Rect().AnchoredPosition(), IsAbout(0, 150));
    EXPECT_THAT(bar.LocalScale(), IsAbout(0.5, 0.5));

    // The position jumps to the hidden one at once, while the scale goes on from 0.5. The
    // interrupted hide must not finish later, hence the long wait and the check that the bar is
    // active.
    slide.Show(/*a_bFromHidden=*/true);
    EXPECT_THAT(bar.Rect().AnchoredPosition(), IsAbout(0, 300));
    EXPECT_THAT(bar.LocalScale(), IsAbout(0.5, 0.5));
    driver.Advance(1);
    EXPECT_TRUE(bar.IsActive());
    EXPECT_THAT(bar.Rect().AnchoredPosition(), IsAbout(0, 0));

    for (const bool bDisable : {false, true}) {
        slide.DisableAfterHide = bDisable;
        slide.Hide(/*a_bFromShown=*/true);
        // Covers the delay of 0.1 s and the slide of 0.3 s.
        driver.Advance(0.45);
        EXPECT_EQ(bar.IsActive(), !bDisable);
    }
}

TEST_P(Toasts, AFourthTakesOverTheOldestAndCountsDownAnew) {
    for (const char* sid : {"SID_A", "SID_B", "SID_C"})
        toasts->ShowInfoPanel(sid, 1);
    driver.Advance(0.8);
    EXPECT_THAT(driver.VisibleTexts(), ElementsAre("SID_A", "SID_B", "SID_C"));

    // Three panels are the limit, so this text takes the one that showed SID_A and moves to the
    // end of the order.
    toasts->ShowInfoPanel("SID_D", 1);
    EXPECT_THAT(driver.VisibleTexts(), ElementsAre("SID_B", "SID_C", "SID_D"));
    // SID_B and SID_C are now 1.7 s old and gone. SID_D is 0.9 s old and still at rest, so the
    // countdown begun for SID_A has not hidden it.
    driver.Advance(0.9);
    EXPECT_THAT(driver.VisibleTexts(), ElementsAre("SID_D"));
    EXPECT_THAT(toasts->InfoPanels.back()->SHE->RectTransform->AnchoredPosition(), IsAbout(0, 0));
    driver.Advance(0.5);
    EXPECT_THAT(driver.VisibleTexts(), IsEmpty());

    toasts->ShowInfoPanel("SID_E", 0);
    driver.Advance(0.35);
    EXPECT_THAT(driver.VisibleTexts(), IsEmpty());
    // The fifth text went into an existing panel as well.
    EXPECT_EQ(toasts->Object().ChildCount(), 3);
}

TEST_P(Toasts, AMissingTemplateShowsNothing) {
    toasts->InfoPanelRef = "Nowhere";
    toasts->ShowInfoPanel("SID_A", 1);
    // A few frames pass first, so that a panel arriving late would be noticed too.
    driver.Step(3);
    EXPECT_THAT(toasts->InfoPanels, IsEmpty());
}

// The value becomes the time scale in the fixture's constructor. GoogleTest runs a TEST_P suite
// only through such an instantiation, so a new fixture needs its own line.
INSTANTIATE_TEST_SUITE_P(TimeScale, Panels, testing::Values(1.f, 0.f));
INSTANTIATE_TEST_SUITE_P(TimeScale, Overlay, testing::Values(1.f, 0.f));
INSTANTIATE_TEST_SUITE_P(TimeScale, Toasts, testing::Values(1.f, 0.f));

}  // namespace
}  // namespace Orlix
