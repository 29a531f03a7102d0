/*
 * Plays a reward as a burst of icons that fly to a destination. Init creates them one after
 * another, and each then runs by itself through a chain of tweens: the end of the scatter starts
 * the flight, and the end of the flight's scaling lands the icon. Landing destroys the icon, and
 * the last one takes the bunch's object with it.
 */
#include "toolkit/scene/UIResVFXAsync.h"

#include "platform/Assets.h"
#include "platform/Image.h"
#include "toolkit/core/ExtensionMethods.h"
#include "toolkit/data/Audio.h"

namespace Orlix {

namespace {
constexpr int kIconsWithoutItem = 10;
constexpr int kMostIcons = 12;
constexpr float kScatterSeconds = 0.35f;
constexpr float kScatterGrowth = 1.5f;
}  // namespace

// The parameters are taken by value because the coroutine still uses them after a suspension, when
// references to the caller's arguments might no longer be valid.
Task UIResVFXBunchAsync::Init(std::optional<Item> a_item, std::string a_iconPath, Ref<SceneObject> a_destination,
                              Vec3 a_startPosition, float a_scale) {
    const int count = a_item ? std::min(a_item->amount, kMostIcons) : kIconsWithoutItem;
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> icon = co_await Assets::Instantiate(*this, ResVFXAsyncAddressablePath, &Object());
        if (!icon)
            co_return;
        icon->SetPosition(a_startPosition);
        icon->SetLocalScale(a_scale);
        LoadSpriteAsync(icon->Get<Image>(), a_iconPath);
        // Only the last icon is given the bunch, as it starts latest; an earlier one would end the
        // bunch while others were still flying.
        icon->Require<UIResVFXAsync>().SetDistort(i, a_destination, i == count - 1 ? &Object() : nullptr, nullptr);
    }
}

void UIResVFXAsync::SetDistort(int a_index, Ref<SceneObject> a_destination, Ref<SceneObject> a_bunch,
                               Callback<> a_onComplete) {
    m_idx = a_index;
    m_bunch = std::move(a_bunch);
    m_onCompleteAction = std::move(a_onComplete);
    // Hidden until its delay is over, when the move's OnStart shows it: icon 3 waits 3 * 0.08 =
    // 0.24 s by default.
    Object().SetActive(false);

    const float delay = SmallDelay * static_cast<float>(m_idx);
    const Vec2 scatter{Random::Float(-DistortRange.x, DistortRange.x), Random::Float(-DistortRange.y, DistortRange.y)};
    TweenLocalMove(Object(), Vec3(Vec2(Object().LocalPosition()) + scatter, 0), kScatterSeconds)
        .SetDelay(delay)
        .SetEase(EEase::OUT_SINE)
        .OnStart(Bind(this, [this] { Object().SetActive(true); }));
    // The end of this tween, not of the move, starts the flight, so DistortDuration sets when that
    // happens. A scale of 0.8 grows to 1.2.
    TweenScale(Object(), kScatterGrowth * Object().LocalScale().x, DistortDuration)
        .SetDelay(delay)
        .SetEase(EEase::OUT_CIRC)
        .OnComplete(Bind(this, [this, a_destination] { SetStarPath(a_destination); }));
}

void UIResVFXAsync::SetStarPath(const Ref<SceneObject>& a_destination) {
    if (a_destination) {
        const Vec3 from = Object().Position();
        const Vec3 to = a_destination->Position();
        // By default, a flight from (0, 0) to (4, 0) passes through (2, 0) + (-1, 2) = (1, 2).
        TweenPath(Object(), {from, (from + to) / 2.f + MiddlePointOffset, to}, PathDuration).SetEase(EEase::LINEAR);
    }
    // Stands outside the test above so that an icon without a destination still shrinks, lands and
    // is destroyed.
    TweenScale(Object(), EndScale, PathDuration).OnComplete(Bind(this, [this, a_destination] {
        OnStarLanded(a_destination);
    }));
}

void UIResVFXAsync::OnStarLanded(const Ref<SceneObject>& a_destination) {
    DoPunchScale(a_destination);
    m_onCompleteAction();
    if (!AudioSound.empty())
        Audio::PlaySound(AudioSound);
    CustomDestroy(Object());
    CustomDestroy(m_bunch);
}

void UIResVFXAsync::DoPunchScale(const Ref<SceneObject>& a_target) {
    if (!a_target)
        return;
    // Icons may land 0.08 s apart while a punch lasts 0.1 s. Without ending the old punch and
    // resetting the scale, the next would start from a swollen size. The destination's resting
    // scale therefore has to be 1.
    KillTweens(a_target);
    a_target->SetLocalScale(1);
    TweenPunchScale(a_target, Vec3(0.1f), /*a_seconds=*/0.1f, /*a_vibrato=*/10, /*a_elasticity=*/1);
}

}  // namespace Orlix
