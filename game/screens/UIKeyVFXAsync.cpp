/*
 * Plays a reward's effect as a chain in which a timer and finished tweens call the next step: the
 * pop, the caption, the fade, the flight and the landing. ShowKeyReceived starts it, and
 * OnStarLanded ends it by destroying the object.
 */
#include "game/screens/UIKeyVFXAsync.h"

#include "game/flow/NerinExtra.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "toolkit/core/ExtensionMethods.h"
#include "toolkit/data/Audio.h"

namespace Nerin {
namespace {

constexpr float kShowSeconds = 2;
constexpr float kSparkleShrinkSeconds = 0.3f;

}  // namespace

void UIKeyVFXAsync::ShowKeyReceived(SceneObject& a_destination, const SceneObject& a_startPos,
                                    const std::string& a_iconName) {
    m_finalPoint = a_destination;
    if (!a_iconName.empty())
        NerinExtra::RefreshSprite(*m_iconImage, a_iconName);
    m_keyParent->SetPosition(a_startPos.Position());

    TweenLocalMove(m_keyParent, Vec3(0), m_toCenterDuration)
        .SetDelay(m_smallDelay)
        .SetEase(EEase::OUT_SINE)
        .OnStart(Bind(this, [this] { Object().SetActive(true); }));
    TweenScale(m_keyParent, m_keyParent->LocalScale().x * m_bigScale, m_toCenterDuration)
        .SetDelay(m_smallDelay)
        .SetEase(EEase::OUT_BACK)
        .OnComplete(Bind(this, &UIKeyVFXAsync::OnPopped));
    // Counted from the call, not from the pop: with the default times the pop ends at 0.43
    // seconds, the fade runs from 2 to 2.6, and the flight lands at 3.2.
    Sequence(*this).InsertCallback(kShowSeconds, Bind(this, &UIKeyVFXAsync::HideInfo));
}

void UIKeyVFXAsync::OnPopped() {
    m_vfx->SetActive(true);
    m_canvasGroup->Object().SetActive(true);
}

void UIKeyVFXAsync::HideInfo() {
    TweenFade(m_canvasGroup, 0, m_pathDuration).OnComplete(Bind(this, &UIKeyVFXAsync::SetStarPath));
}

void UIKeyVFXAsync::SetStarPath() {
    TweenScale(m_vfx, 0, kSparkleShrinkSeconds);

    // The screen moves through the world with the camera, so a path in the world would miss when the player pans.
    const Vec3 start = m_keyParent->LocalPosition();
    const Vec3 end = m_keyParent->Parent()->WorldToLocal(m_finalPoint->Position());
    // The middle point is halfway plus the offset: from (0, 0) to (200, 400) with an offset of
    // (50, 0), the path passes through (150, 200).
    TweenLocalPath(m_keyParent, {start, (start + end) / 2.f + m_middlePosOffset, end}, m_pathDuration)
        .SetEase(EEase::LINEAR);
    TweenScale(m_keyParent, m_endScale, m_pathDuration).OnComplete(Bind(this, &UIKeyVFXAsync::OnStarLanded));
}

void UIKeyVFXAsync::OnStarLanded() {
    DoPunchScale();
    if (!m_audioSound.empty())
        Orlix::Audio::PlaySound(m_audioSound);
    Orlix::CustomDestroy(Object());
}

void UIKeyVFXAsync::DoPunchScale() {
    // A punch from an earlier reward may still be running; without the reset to 1, the new one
    // could start from a swollen scale.
    KillTweens(m_finalPoint);
    m_finalPoint->SetLocalScale(1);
    TweenPunchScale(m_finalPoint, Vec3(0.1f), 0.1f, /*a_vibrato=*/10, /*a_elasticity=*/1);
}

}  // namespace Nerin
