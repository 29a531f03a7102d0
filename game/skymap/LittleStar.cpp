/*
 * Plays one pop each time the object is enabled: growth and rise run together for 0.7 s, the
 * shrink follows for 0.2 s, and the end of the sequence gives the object up.
 */
#include "game/skymap/LittleStar.h"

#include "platform/SceneObject.h"
#include "toolkit/core/ExtensionMethods.h"

namespace Nerin {
namespace {

constexpr float kGrowSeconds = 0.7f;
constexpr float kShrinkSeconds = 0.2f;

}  // namespace

void LittleStar::OnEnable() {
    // A reused object still has the raised position and zero scale of its last run.
    m_tweenObject->SetLocalPosition(Vec3(0));
    m_tweenObject->SetLocalScale(0);
    m_tween = Sequence(*this)
                  .Append(TweenScale(m_tweenObject, m_scaleTo, kGrowSeconds))
                  .Join(TweenLocalMove(m_tweenObject, m_rise, kGrowSeconds))
                  .Append(TweenScale(m_tweenObject, 0, kShrinkSeconds).SetEase(EEase::IN_QUAD))
                  .OnComplete(Bind(this, &LittleStar::OnCompleteTween));
}

void LittleStar::OnDisable() {
    m_tween.Kill();
}

void LittleStar::OnCompleteTween() {
    Orlix::CustomDestroy(Object());
}

}  // namespace Nerin
