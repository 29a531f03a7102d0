#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Ease.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Task.h"

class SceneObject;

namespace detail {
class Animation;
}

/// What a looping tween does at the end of a pass: jump back to its start, or play backwards.
enum class ELoop { RESTART, YOYO };

/// A handle to an animation, which plays from the frame's next tween step whether or not the handle is kept, and dies
/// when it completes, is killed or loses its target. It takes its starting value when its delay is over.
/// By default it plays once, on game time, eased OUT_QUAD. Everything is safe on an empty or dead handle.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<detail::Animation> a_animation) : m_animation(std::move(a_animation)) {}

    Tween SetEase(EEase a_ease) const;
    Tween SetDelay(float a_seconds) const;
    Tween SetLoops(int a_passes, ELoop a_loop = ELoop::RESTART) const;
    /// Plays on while the time scale is 0.
    Tween Unscaled() const;
    Tween OnStart(Callback<> a_callback) const;
    Tween OnComplete(Callback<> a_callback) const;

    /// Leaves the value where it is, and calls nothing.
    void Kill() const;
    void Pause() const;
    void Play() const;
    bool IsAlive() const;

    /// Waits until it is dead, for whatever reason.
    Wait operator co_await() const;

protected:
    friend class Sequence;

    std::shared_ptr<detail::Animation> m_animation;
};

/// Tweens and calls on one timeline. A tween that is added is from then on played only by the sequence, on the
/// sequence's kind of time; set its delay and loops before adding it.
class Sequence : public Tween {
public:
    Sequence() = default;
    /// The owner is its target.
    explicit Sequence(const Tracked& a_owner);

    /// After everything so far.
    Sequence Append(const Tween& a_tween) const;
    /// Together with the tween appended last.
    Sequence Join(const Tween& a_tween) const;
    /// At that time from the start; a negative time is the start.
    Sequence Insert(float a_at, const Tween& a_tween) const;

    Sequence AppendInterval(float a_seconds) const;
    Sequence AppendCallback(Callback<> a_callback) const;
    Sequence InsertCallback(float a_at, Callback<> a_callback) const;
};

/// Kills the tweens of a target: of an object for those that move or scale it, of a component for those of its values.
/// Tweens inside a sequence die only with the sequence.
void KillTweens(const Life& a_target);
template <class Target>
void KillTweens(const Target& a_targetOrRef) {
    KillTweens(a_targetOrRef.GetLife());
}

// Tweens of an object's transform. An empty reference gives a dead tween.

Tween TweenMove(const Ref<SceneObject>& a_object, Vec3 a_worldPosition, float a_seconds);
Tween TweenLocalMove(const Ref<SceneObject>& a_object, Vec3 a_localPosition, float a_seconds);
Tween TweenScale(const Ref<SceneObject>& a_object, Vec3 a_scale, float a_seconds);
Tween TweenScale(const Ref<SceneObject>& a_object, float a_scale, float a_seconds);
/// Leaves x and z alone.
Tween TweenScaleY(const Ref<SceneObject>& a_object, float a_scale, float a_seconds);

/// Springs the scale out by a_punch and lets it swing back to where it was. It swings a_vibrato times a second, but at
/// least out and back; a_elasticity (0 to 1) is how far it swings to the other side. The ease shapes each swing.
Tween TweenPunchScale(const Ref<SceneObject>& a_object, Vec3 a_punch, float a_seconds, int a_vibrato,
                      float a_elasticity);

/// Moves along the Catmull-Rom curve through the world points, evenly by length before easing.
/// a_resolution is the number of straight pieces that measure the curve between two points.
Tween TweenPath(const Ref<SceneObject>& a_object, std::vector<Vec3> a_points, float a_seconds, int a_resolution = 10);
/// The same through points of its parent's space.
Tween TweenLocalPath(const Ref<SceneObject>& a_object, std::vector<Vec3> a_points, float a_seconds,
                     int a_resolution = 10);

// For components that offer tweens of their own.

/// Shows a tween at a share of its way: 0 at the start, 1 at the end, beyond them while an ease overshoots.
using TweenPose = std::function<void(float a_share)>;

/// a_begin runs when the tween starts, to read the starting values. Neither runs once the target is gone.
Tween MakeTween(const Life& a_target, float a_seconds, std::function<TweenPose()> a_begin);

template <class Value>
Value Mix(Value a_from, Value a_to, float a_share) {
    return a_from + (a_to - a_from) * a_share;
}

/// Tweens a float, a vector or a colour of the target through its getter and setter:
///
///     TweenProperty(camera, &Camera::Size, &Camera::SetSize, 2.f, 0.5f)
template <class Target, class Getter, class Setter, class Value>
Tween TweenProperty(const Ref<Target>& a_target, Getter a_get, Setter a_set, Value a_to, float a_seconds) {
    return MakeTween(a_target.GetLife(), a_seconds, [target = a_target.Get(), a_get, a_set, a_to]() -> TweenPose {
        return [target, a_set, a_to, from = Value(std::invoke(a_get, *target))](float a_share) {
            std::invoke(a_set, *target, a_share == 1 ? a_to : Mix(from, a_to, a_share));
        };
    });
}
