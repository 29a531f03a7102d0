/*
 * Keeps the list of playing animations and advances it once per Tweens::Step. Tween is a handle
 * that shares ownership of an animation with that list; its setters change the animation, so
 * copies of a handle see the same settings, and an empty handle ignores them. Killing merely sets
 * a flag, and Step removes what is dead. A Sequence is a Tween whose animation is a Timeline, to
 * which its methods hand further tweens as steps.
 */
#include "platform/Tween.h"

#include <algorithm>

#include "platform/PerApp.h"
#include "platform/Time.h"
#include "platform/tween/Animation.h"

using detail::Animation;
using detail::Timeline;

namespace {

PerApp<std::vector<std::shared_ptr<Animation>>> s_playing;

constexpr std::size_t kLookAhead = 4;

class PosedAnimation final : public Animation {
public:
    PosedAnimation(Life a_target, float a_seconds, std::function<TweenPose()> a_begin)
        : Animation(std::move(a_target), a_seconds), m_begin(std::move(a_begin)) {}

private:
    // The pose is made at the start of the animation, so a_begin can read the state of that
    // moment.
    void Begin() override { m_pose = m_begin(); }
    void Show(double a_seconds) override { m_pose(Eased(ease, ShareAt(a_seconds))); }

    std::function<TweenPose()> m_begin;
    TweenPose m_pose;
};

// The cast is unchecked. It holds because Sequence's constructor creates a Timeline.
Timeline& AsTimeline(Animation& a_animation) {
    return static_cast<Timeline&>(a_animation);
}

/// A step of a sequence that shows nothing.
Tween Blank(const std::shared_ptr<Animation>& a_sequence, float a_seconds) {
    // Made without Tweens::Start, so it never enters s_playing and has no clock but the
    // sequence's. It takes over the sequence's target, and without a sequence it is an empty
    // tween.
    return a_sequence ? Tween(std::make_shared<Animation>(a_sequence->target, a_seconds)) : Tween();
}

}  // namespace

Tween Tweens::Start(std::shared_ptr<Animation> a_animation) {
    return Tween(s_playing->emplace_back(std::move(a_animation)));
}

// Nothing is removed until the loop is over, so the indices stay true while callbacks kill tweens.
// Paused ones are skipped but kept.
void Tweens::Step() {
    std::vector<std::shared_ptr<Animation>>& playing = *s_playing;
    const double delta = Time::Delta();
    const double unscaledDelta = Time::UnscaledDelta();

    // By index, as callbacks start more tweens; those wait for the next frame.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        // Drawing leaves none of them in the cache, and waiting for memory is most of what this loop costs.
        if (i + 3 * kLookAhead < count)
            playing[i + 3 * kLookAhead]->Prefetch();
        // Each animation is met in four stages before its turn: number 20 at i = 8, 12, 16 and 18.
        // The order matters, as a later stage can follow pointers that an earlier one has fetched.
        if (i + 2 * kLookAhead < count)
            playing[i + 2 * kLookAhead]->PrefetchStepList();
        if (i + kLookAhead < count)
            playing[i + kLookAhead]->PrefetchSteps();
        if (i + kLookAhead / 2 < count)
            playing[i + kLookAhead / 2]->PrefetchTarget();
        // Refers to the animation and not to its place in the list, which may move when a callback
        // starts a tween.
        Animation& animation = *playing[i];
        if (!animation.IsAlive() || animation.bPaused || animation.bInSequence)
            continue;
        try {
            animation.Advance(animation.bUnscaled ? unscaledDelta : delta);
        } catch (...) {
            // Without this, an animation that throws would do so again in each frame. The others
            // go on.
            animation.bKilled = true;
            Log::CurrentException();
        }
    }
    // A tween is started on its own before it joins a sequence, so it is taken off the list here.
    std::erase_if(playing, [](const auto& a_animation) { return !a_animation->IsAlive() || a_animation->bInSequence; });
}

// Spares the steps of sequences; a sequence is killed as a whole when its own target matches. It
// only marks them, so a callback may call it during Step.
void KillTweens(const Life& a_target) {
    for (const auto& animation : *s_playing) {
        if (animation->target == a_target && !animation->bInSequence)
            animation->bKilled = true;
    }
}

Tween MakeTween(const Life& a_target, float a_seconds, std::function<TweenPose()> a_begin) {
    return Tweens::Start(std::make_shared<PosedAnimation>(a_target, a_seconds, std::move(a_begin)));
}

Tween Tween::SetEase(EEase a_ease) const {
    if (m_animation)
        m_animation->ease = a_ease;
    return *this;
}

Tween Tween::SetDelay(float a_seconds) const {
    if (m_animation)
        m_animation->delay = std::max(a_seconds, 0.f);
    return *this;
}

Tween Tween::SetLoops(int a_passes, ELoop a_loop) const {
    if (m_animation) {
        // -1 becomes kForever, 0 becomes 1, and 3 stays 3.
        m_animation->passes = a_passes < 0 ? kForever : std::max(a_passes, 1);
        m_animation->loop = a_loop;
    }
    return *this;
}

Tween Tween::Unscaled() const {
    if (m_animation)
        m_animation->bUnscaled = true;
    return *this;
}

Tween Tween::OnStart(Callback<> a_callback) const {
    if (m_animation)
        m_animation->onStart = std::move(a_callback);
    return *this;
}

Tween Tween::OnComplete(Callback<> a_callback) const {
    if (m_animation)
        m_animation->onComplete = std::move(a_callback);
    return *this;
}

void Tween::Kill() const {
    if (m_animation)
        m_animation->bKilled = true;
}

void Tween::Pause() const {
    if (m_animation)
        m_animation->bPaused = true;
}

void Tween::Play() const {
    if (m_animation)
        m_animation->bPaused = false;
}

bool Tween::IsAlive() const {
    return m_animation && m_animation->IsAlive();
}

Wait Tween::operator co_await() const {
    // The condition holds its own copy of the handle, as the awaited one may be a temporary. A
    // killed or empty tween ends the wait too, while a paused one prolongs it.
    return Until([tween = *this] { return !tween.IsAlive(); });
}

Sequence::Sequence(const Tracked& a_owner) : Tween(Tweens::Start(std::make_shared<Timeline>(a_owner.GetLife()))) {}

Sequence Sequence::Append(const Tween& a_tween) const {
    if (m_animation)
        AsTimeline(*m_animation).Append(a_tween.m_animation);
    return *this;
}

Sequence Sequence::Join(const Tween& a_tween) const {
    if (m_animation)
        AsTimeline(*m_animation).Join(a_tween.m_animation);
    return *this;
}

Sequence Sequence::Insert(float a_at, const Tween& a_tween) const {
    if (m_animation)
        AsTimeline(*m_animation).Insert(a_at, a_tween.m_animation);
    return *this;
}

Sequence Sequence::AppendInterval(float a_seconds) const {
    return Append(Blank(m_animation, a_seconds));
}

Sequence Sequence::AppendCallback(Callback<> a_callback) const {
    // A step of no length whose completion is the callback.
    return Append(Blank(m_animation, 0).OnComplete(std::move(a_callback)));
}

Sequence Sequence::InsertCallback(float a_at, Callback<> a_callback) const {
    return Insert(a_at, Blank(m_animation, 0).OnComplete(std::move(a_callback)));
}
