/*
 * Plays an animation by setting its position in time. Advance and an enclosing Timeline both go
 * through Seek, which takes off the delay, makes the start and completion calls and hands the rest
 * to ShowPlayed. That divides the time into passes and shows each through the virtual Show. A
 * Timeline's Show seeks its own steps in turn, so sequences can nest. A callback may kill the
 * animation, so IsAlive is asked again along the way.
 */
#include "platform/tween/Animation.h"

#include <algorithm>
#include <limits>

namespace detail {

namespace {
// The frames of a duration must add up to it, whatever the rounding.
constexpr double kTimeTolerance = 1e-5;

void PrefetchBytes(const void* a_start, std::size_t a_size) {
    constexpr std::size_t kCacheLine = 64;
    for (std::size_t offset = 0; offset < a_size; offset += kCacheLine)
        __builtin_prefetch(static_cast<const char*>(a_start) + offset);
}
}  // namespace

Animation::Animation(Life a_target, double a_passSeconds)
    : target(std::move(a_target)), m_passSeconds(std::max(a_passSeconds, 0.0)) {}

double Animation::PlaySeconds() const {
    return passes == Tween::kForever ? std::numeric_limits<double>::infinity() : m_passSeconds * passes;
}

double Animation::TotalSeconds() const {
    return delay + PlaySeconds();
}

float Animation::ShareAt(double a_seconds) const {
    if (m_passSeconds > 0)
        return static_cast<float>(a_seconds / m_passSeconds);
    // A pass without length has no share to divide, so it is wholly undone before the start and
    // wholly done after it.
    return m_played == kNotStarted ? 0.f : 1.f;
}

void Animation::Prefetch() const {
    constexpr std::size_t kSubclassFields = 128;
    PrefetchBytes(this, sizeof(Animation) + kSubclassFields);
}

void Animation::Seek(double a_position) {
    m_position = a_position;
    if (a_position + kTimeTolerance < delay) {
        // Rewinds once on going back before the start. m_bBegun stays set, so playing again does
        // not repeat onStart or Begin.
        if (std::exchange(m_played, kNotStarted) != kNotStarted) {
            m_pass = 0;
            Rewind();
        }
        return;
    }

    // Ten steps of 0.1 add up to slightly less than 1, and the tolerance still counts that as the
    // end. The time played then becomes exactly PlaySeconds, which ShowPlayed compares with.
    const bool bAtEnd = a_position + kTimeTolerance >= TotalSeconds();
    const double played = bAtEnd ? PlaySeconds() : std::max(a_position - delay, 0.0);
    // A moment already shown is not shown again, so seeking further past the end does not repeat
    // onComplete.
    if (std::exchange(m_played, played) == played)
        return;

    if (!std::exchange(m_bBegun, true)) {
        onStart();
        if (IsAlive())
            Begin();
    }
    ShowPlayed(played);
    if (bAtEnd && IsAlive()) {
        // A step of a sequence stays alive at its end, because the sequence may rewind it and play
        // it again.
        bKilled = !bInSequence;
        onComplete();
    }
}

void Animation::ShowPlayed(double a_played) {
    long pass = m_passSeconds > 0 ? static_cast<long>(a_played / m_passSeconds) : 0;
    // The end belongs to the last pass: with three passes of 2 seconds, 6 / 2 gives 3, which is
    // capped to pass 2 and shown at its second 2.
    if (passes != Tween::kForever)
        pass = std::min<long>(pass, passes - 1);

    // Passes that a long frame steps over still reach their ends, and make their calls.
    for (; m_pass < pass; ++m_pass) {
        ShowInPass(m_passSeconds);
        if (loop == ELoop::RESTART && IsAlive())
            Rewind();
    }
    m_pass = pass;
    // A sequence's pass may be endless, and zero times infinity is not a number.
    const double passBegan = pass > 0 ? static_cast<double>(pass) * m_passSeconds : 0;
    ShowInPass(a_played == PlaySeconds() ? m_passSeconds : a_played - passBegan);
}

void Animation::ShowInPass(double a_seconds) {
    // Odd yoyo passes run back: 0.5 seconds into pass 1 of a 2-second animation shows second 1.5.
    const bool bBackwards = loop == ELoop::YOYO && m_pass % 2 == 1;
    if (IsAlive())
        Show(bBackwards ? m_passSeconds - a_seconds : a_seconds);
}

void Timeline::Append(const std::shared_ptr<Animation>& a_step) {
    // The step starts where the sequence now ends, and later joins share that start. After steps
    // of 2 and 1 seconds, a joined one of 3 starts at 2 and the sequence lasts 5.
    m_lastAppendedAt = m_passSeconds;
    Join(a_step);
}

void Timeline::Insert(double a_at, const std::shared_ptr<Animation>& a_step) {
    if (!a_step)
        return;
    // The step's length is read here once, so its delay and passes must be set before it is
    // inserted.
    const double at = std::max(a_at, 0.0), end = at + a_step->TotalSeconds();
    const auto startsLater = [at](const Step& a_other) { return a_other.at > at; };
    // Goes in before the first step that starts later, so steps with equal starts keep the order
    // in which they were added.
    m_steps.insert(std::find_if(m_steps.begin(), m_steps.end(), startsLater), {at, end, a_step});
    a_step->bInSequence = true;
    m_passSeconds = std::max(m_passSeconds, end);
}

void Timeline::PrefetchStepList() const {
    PrefetchBytes(m_steps.data(), m_steps.size() * sizeof(Step));
}

void Timeline::PrefetchSteps() const {
    ForStepsUnderWay(&Animation::Prefetch);
}

void Timeline::PrefetchTarget() const {
    ForStepsUnderWay(&Animation::PrefetchTarget);
}

void Timeline::ForStepsUnderWay(void (Animation::*a_call)() const) const {
    for (const Step& step : m_steps) {
        if (!step.bOver && step.at <= m_shown)
            (*step.animation.*a_call)();
    }
}

// Of two steps that set one value the later has the last word; going backwards, the earlier.
void Timeline::Show(double a_seconds) {
    // Rewind shows -1, which lies before every start, so going back takes each living step to its
    // state before playing.
    const bool bForwards = a_seconds >= std::exchange(m_shown, a_seconds);
    for (std::size_t i = 0; i < m_steps.size() && IsAlive(); ++i) {
        Step& step = m_steps[bForwards ? i : m_steps.size() - 1 - i];
        // Most steps are idle most of the time, and merely looking at their animations is what would cost.
        if (bForwards && (step.bOver || a_seconds + kTimeTolerance < step.at))
            continue;
        // A step that has just passed its end still gets the seek below, which shows its final
        // state; later forward shows skip it.
        step.bOver = a_seconds >= step.end;
        if (step.animation->IsAlive())
            step.animation->Seek(a_seconds - step.at);
    }
}

}  // namespace detail
