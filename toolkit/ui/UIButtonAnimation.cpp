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
    m_startScale = bSetStartScale ? startScale : transformToScale->LocalScale();
}

void UIButtonAnimation::OnDestroy() {
    m_currentTween.Kill();
}

void UIButtonAnimation::OnPointerDown(const PointerEvent&) {
    m_bDown = true;
    PointerDown();
}

void UIButtonAnimation::OnPointerUp(const PointerEvent&) {
    if (std::exchange(m_bDown, false))
        PointerUp();
}

void UIButtonAnimation::PointerDown() {
    m_currentTween.Kill();
    m_currentTween = TweenScale(transformToScale, m_startScale * pressScalePerc, pressDurationSec).Unscaled();
}

void UIButtonAnimation::PointerUp() {
    m_currentTween.Kill();
    if (!isScaleUp)
        return;
    m_currentTween =
        Sequence(*this)
            .Append(TweenScale(transformToScale, m_startScale * releaseScalePerc, releaseDurationSec * kOvershootShare))
            .Append(TweenScale(transformToScale, m_startScale, releaseDurationSec * (1 - kOvershootShare)))
            .Unscaled();
}

void UIButtonAnimation::OnPointerExit(const PointerEvent& a_event) {
    if (!m_bDown || a_event.bDragging)
        return;
    if (glm::distance(Vec2(transformToScale->LocalScale()), Vec2(m_startScale)) < kSameScale)
        return;
    m_bDown = false;
    m_currentTween.Kill();
    m_currentTween = TweenScale(transformToScale, m_startScale, kExitSeconds);
}

}  // namespace Orlix
