/*
 * Moves and scales an element between a hidden and a shown pose by tweens that share ease, delay
 * and duration. Moving and scaling are switched on separately; the end of either hiding tween runs
 * OnHidden, which may deactivate the object.
 */
#include "toolkit/ui/UIShowHideElement.h"

namespace Orlix {

void UIShowHideElement::Show(bool a_bFromHidden) {
    ::RectTransform& rect = RequireRect();
    // A hide still under way would otherwise run OnHidden and deactivate the element just shown.
    KillTweens(rect.Object());
    Object().SetActive(true);

    if (bMove) {
        if (a_bFromHidden)
            rect.SetAnchoredPosition(HiddenPosition);
        Timed(TweenAnchoredPosition(rect, ShownPosition, Duration));
    }
    if (bScale)
        Timed(TweenScale(rect.Object(), ShownScale, Duration));
}

void UIShowHideElement::Hide(bool a_bFromShown) {
    ::RectTransform& rect = RequireRect();
    const Callback<> onHidden = Bind(this, &UIShowHideElement::OnHidden);

    if (bMove) {
        if (a_bFromShown)
            rect.SetAnchoredPosition(ShownPosition);
        Timed(TweenAnchoredPosition(rect, HiddenPosition, Duration)).OnComplete(onHidden);
    }
    if (bScale)
        Timed(TweenScale(rect.Object(), HiddenScale, Duration)).OnComplete(onHidden);
}

void UIShowHideElement::OnCreate() {
    RequireRect();
}

void UIShowHideElement::OnDestroy() {
    // Uses the reference as it is, without RequireRect, so nothing is looked up during
    // destruction.
    if (RectTransform)
        KillTweens(RectTransform->Object());
}

::RectTransform& UIShowHideElement::RequireRect() {
    // Looked up on first use too, so Show does not depend on OnCreate having run.
    if (!RectTransform)
        RectTransform = Object().Rect();
    return *RectTransform;
}

Tween UIShowHideElement::Timed(Tween a_tween) const {
    return a_tween.SetEase(Ease).SetDelay(Delay).Unscaled();
}

void UIShowHideElement::OnHidden() {
    if (DisableAfterHide)
        Object().SetActive(false);
}

}  // namespace Orlix
