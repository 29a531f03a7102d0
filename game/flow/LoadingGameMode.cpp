/*
 * Fills the loading bar, and only then waits for the ads and tells the listeners; the balls move
 * on their own each frame.
 */
#include "game/flow/LoadingGameMode.h"

#include "platform/RectTransform.h"
#include "platform/Slider.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "sdk/ads/AdsManager.h"

namespace Nerin {

Task LoadingGameMode::LoadPlease() {
    SceneObject& bar = m_loadingSlider->Object();
    const float half = m_loadingDuration / 2;
    // The bar swells to 1.1 by 0.75 s and is back at 1 by 1.5 s, the moment it is full.
    co_await Sequence(*this)
        .Append(TweenValue(m_loadingSlider, 1, m_loadingDuration).SetEase(EEase::LINEAR))
        .Join(TweenScale(bar, m_fillCenterScale, half).SetEase(EEase::LINEAR))
        .Insert(half, TweenScale(bar, 1, half).SetEase(EEase::LINEAR));
    LoadingRoutineInternalCoroutine();
}

Routine LoadingGameMode::LoadingRoutineInternalCoroutine() {
    co_await Until(&Tarvex::AdsManager::Ready);
    EventOnLoadingResult.Raise(*this);
}

void LoaderBall::OnFrame() {
    for (const Ref<SceneObject>& ball : m_balls) {
        Vec3 position = ball->LocalPosition() + m_delta * Time::Delta();
        // Taking off the width, rather than jumping to a fixed start, keeps the overshoot, so the
        // balls hold their spacing.
        if (position.x >= m_maxX)
            position.x -= Object().Rect().Size().x;
        ball->SetLocalPosition(position);
    }
}

}  // namespace Nerin
