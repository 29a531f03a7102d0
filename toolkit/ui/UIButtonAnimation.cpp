/*
 * Turns pointer events into scale tweens around a start scale that is first settled on creation. A
 * press shrinks the element, a release overshoots and settles back, and leaving it while pressed
 * restores it without the bounce. _isDown pairs a release with its press, and _currentTween is
 * killed before another starts, so that two never pull at the same scale.
 */
#include "toolkit/ui/UIButtonAnimation.h"

#include "platform/SceneObject.h"

namespace Orlix {

namespace {
constexpr float kOvershootShare = 0.6f;
constexpr float kExitSeconds = 0.1f;
constexpr float kSameScale = 1e-5f;
}  // namespace

void UIButtonAnimation::OnCreate() {
    if (!transformToScale)
        transformToScale = Object();
    _startScale = bSetStartScale ? startScale : transformToScale->LocalScale();
}

void UIButtonAnimation::OnDestroy() {
    _currentTween.Kill();
}

void UIButtonAnimation::OnPointerDown(const PointerEvent&) {
    _isDown = true;
    PointerDown();
}

void UIButtonAnimation::OnPointerUp(const PointerEvent&) {
    if (std::exchange(_isDown, false))
        PointerUp();
}

void UIButtonAnimation::PointerDown() {
    _currentTween.Kill();
    _currentTween = TweenScale(transformToScale, _startScale * pressScalePerc, pressDurationSec).Unscaled();
}

void UIButtonAnimation::PointerUp() {
    _currentTween.Kill();
    if (!isScaleUp)
        return;
    // With the defaults, it grows to 1.03 times the start scale in 0.18 seconds, then returns in
    // 0.12.
    _currentTween =
        Sequence(*this)
            .Append(TweenScale(transformToScale, _startScale * releaseScalePerc, releaseDurationSec * kOvershootShare))
            .Append(TweenScale(transformToScale, _startScale, releaseDurationSec * (1 - kOvershootShare)))
            .Unscaled();
}

void UIButtonAnimation::OnPointerExit(const PointerEvent& a_event) {
    if (!_isDown || a_event.bDragging)
        return;
    // Still at the start scale, there is nothing to undo; the press stays on, so its release still
    // bounces.
    if (glm::distance(Vec2(transformToScale->LocalScale()), Vec2(_startScale)) < kSameScale)
        return;
    _isDown = false;
    _currentTween.Kill();
    _currentTween = TweenScale(transformToScale, _startScale, kExitSeconds);
}

}  // namespace Orlix
