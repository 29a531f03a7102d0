/*
 * Runs a popup's opening and closing as tweens that end in the Finish steps of Panel. Each Start
 * step blocks clicks on the content, starts the tweens and ties the matching Finish step to one of
 * them, or to a timer when that tween's element is not set. Opening is timed by the bounce,
 * closing by the background's fade.
 */
#include "toolkit/ui/PopupPanel.h"

#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "toolkit/data/TheObjectPool.h"

namespace Orlix {

namespace {
constexpr float kDimSeconds = 0.3f;
constexpr float kBounceSeconds = 0.5f;
constexpr Vec3 kBounce{0.2f, 0.2f, 0};
constexpr int kBounceVibrato = 3;
constexpr float kShrinkSeconds = 0.4f;
constexpr float kCloseSeconds = 0.6f;
}  // namespace

void PopupPanel::OnFirstFrame() {
    if (CloseButton)
        CloseButton->e_onClick.Add(this, &PopupPanel::Close);
}

void PopupPanel::OnDestroy() {
    KillTweens(ScalableRect);
    KillTweens(Background);
}

void PopupPanel::OnShowStart() {
    Object().SetActive(true);
    SetContentClickable(false);

    if (Background) {
        Background->SetAlpha(0);
        TweenFade(Background, BackgroundAlpha, kDimSeconds).Unscaled();
    }
    if (ScalableRect) {
        // A previous close may have left the scale at zero, and the punch swings around the scale
        // it starts from.
        ScalableRect->SetLocalScale(1);
        TweenPunchScale(ScalableRect, kBounce, kBounceSeconds, kBounceVibrato, /*a_elasticity=*/1)
            .Unscaled()
            .OnComplete(Bind(this, &PopupPanel::OnShowFinish));
    } else {
        FinishShowByTimer();
    }
}

void PopupPanel::OnShowFinish() {
    SetContentClickable(true);
    Panel::OnShowFinish();
}

void PopupPanel::OnCloseStart() {
    SetContentClickable(false);
    KillTweens(ScalableRect);

    // The fade takes 0.6 seconds and the shrink 0.4, so the popup is removed only after both have
    // ended.
    if (Background)
        TweenFade(Background, 0, kCloseSeconds).Unscaled().OnComplete(Bind(this, &PopupPanel::OnCloseFinish));
    else
        FinishCloseByTimer();
    if (ScalableRect)
        TweenScale(ScalableRect, Vec3(0, 0, 1), kShrinkSeconds).SetEase(EEase::IN_BACK).Unscaled();
    Panel::OnCloseStart();
}

void PopupPanel::OnCloseFinish() {
    // Reports the close while the object still exists, because the callback gets a reference to
    // this panel.
    Panel::OnCloseFinish();
    if (DeleteOnClose)
        ADestroy(Object());
    else
        Object().SetActive(false);
}

void PopupPanel::SetContentClickable(bool a_bClickable) const {
    if (InnerCGroup)
        InnerCGroup->SetBlocksRaycasts(a_bClickable);
}

Task PopupPanel::FinishShowByTimer() {
    co_await Seconds(kBounceSeconds);
    OnShowFinish();
}

Task PopupPanel::FinishCloseByTimer() {
    co_await RealSeconds(kCloseSeconds);
    OnCloseFinish();
}

}  // namespace Orlix
