#pragma once

#include <memory>
#include <vector>

#include "platform/Tween.h"

namespace detail {

/// What a Tween is a handle to. This base keeps the time: the delay, the loops and the two callbacks.
/// On its own it shows nothing, which serves a sequence as an interval or a call.
class Animation {
public:
    Animation(Life a_target, double a_passSeconds);
    virtual ~Animation() = default;

    bool IsAlive() const { return !bKilled && target; }
    /// With the delay and every pass; infinite for one that loops for ever.
    double TotalSeconds() const;

    void Advance(double a_seconds) { Seek(m_position + a_seconds); }
    /// Shows it as it is that long after it was made. Before its start it is rewound, to play again.
    void Seek(double a_position);

    // These ask for memory that Advance will read, so that it arrives while other animations are played. Each reads
    // only what the one before asked for.
    void Prefetch() const;
    virtual void PrefetchStepList() const {}
    virtual void PrefetchSteps() const {}
    /// What showing it changes.
    virtual void PrefetchTarget() const {}

    Life target;
    EEase ease = EEase::OUT_QUAD;
    double delay = 0;
    int passes = 1;
    ELoop loop = ELoop::RESTART;
    Callback<> onStart, onComplete;
    bool bUnscaled = false;
    bool bPaused = false;
    bool bKilled = false;
    bool bInSequence = false;

protected:
    virtual void Begin() {}
    /// Shows that moment of one pass.
    virtual void Show(double /*a_seconds*/) {}
    virtual void Rewind() { Show(0); }

    float ShareAt(double a_seconds) const;

    double m_passSeconds;

private:
    static constexpr double kNotStarted = -1;

    double PlaySeconds() const;
    void ShowPlayed(double a_played);
    void ShowInPass(double a_seconds);

    double m_position = 0;
    double m_played = kNotStarted;
    long m_pass = 0;
    bool m_bBegun = false;
};

/// What a Sequence is a handle to.
class Timeline final : public Animation {
public:
    explicit Timeline(Life a_target) : Animation(std::move(a_target), 0) {}

    void Append(const std::shared_ptr<Animation>& a_step);
    void Join(const std::shared_ptr<Animation>& a_step) { Insert(m_lastAppendedAt, a_step); }
    void Insert(double a_at, const std::shared_ptr<Animation>& a_step);
    void PrefetchStepList() const override;
    void PrefetchSteps() const override;
    void PrefetchTarget() const override;

private:
    struct Step {
        double at, end;
        std::shared_ptr<Animation> animation;
        bool bOver = false;
    };

    void Show(double a_seconds) override;
    void Rewind() override { Show(-1); }
    /// On the steps that the last show reached and did not end.
    void ForStepsUnderWay(void (Animation::*a_call)() const) const;

    std::vector<Step> m_steps;  // In the order of their starts.
    double m_lastAppendedAt = 0;
    double m_shown = -1;
};

}  // namespace detail

namespace Tweens {

/// Hands an animation to the frame, which plays it.
Tween Start(std::shared_ptr<detail::Animation> a_animation);
/// The frame's tween step.
void Step();

}  // namespace Tweens
