/*
 * Builds the tweens that move, scale, punch or lead a scene object along a curve. Plain moves and
 * scalings are a Transformation, which mixes two vectors through a getter and a setter, while
 * Punch computes its own offsets from the scale at rest. Paths go through FollowCurve, which
 * measures a Curve once and wraps it in a pose for MakeTween. All of them are bound to the life of
 * their object and end up in Tweens::Start.
 */
#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/Tween.h"
#include "platform/tween/Animation.h"

namespace {

/// Swings between ever smaller offsets of the scale. Each swing is slower than the last, as a spring's seem to be.
class Punch final : public detail::Animation {
public:
    // The number of swings is a_vibrato per second, rounded down: 10 over 0.5 seconds gives 5. At
    // least 2 are needed, one to go out and one to come back.
    Punch(const Ref<SceneObject>& a_object, Vec3 a_punch, float a_seconds, int a_vibrato, float a_elasticity)
        : Animation(a_object.GetLife(), a_seconds),
          m_object(a_object),
          m_punch(a_punch),
          m_swings(std::max(2, static_cast<int>(static_cast<float>(a_vibrato) * a_seconds))),
          m_elasticity(std::clamp(a_elasticity, 0.f, 1.f)) {}

private:
    // Read here and not in the constructor, so that changes of scale between the creation and the
    // start of the tween count.
    void Begin() override { m_restScale = m_object->LocalScale(); }

    // With 5 swings there are 5 * 6 / 2 = 15 units. Halfway, 7.5 units less 1, 2 and 3 leave 1.5,
    // so swing 4 is shown at 1.5 / 4 = 0.375 of its way.
    void Show(double a_seconds) override {
        // Swing n lasts n units of time.
        float units = ShareAt(a_seconds) * static_cast<float>(m_swings * (m_swings + 1)) / 2;
        int swing = 1;
        // Stopping at m_swings keeps a rounding error at the end from opening a swing that does
        // not exist.
        for (; swing < m_swings && units > static_cast<float>(swing); ++swing)
            units -= static_cast<float>(swing);
        // The ease shapes each swing by itself, not the punch as a whole.
        const float offset = Mix(Reach(swing - 1), Reach(swing), Eased(ease, units / static_cast<float>(swing)));
        m_object->SetLocalScale(m_restScale + m_punch * offset);
    }

    /// Where a swing ends, as a share of the punch.
    float Reach(int a_swing) const {
        // Both ends are 0, so the object finishes at its rest scale.
        if (a_swing == 0 || a_swing == m_swings)
            return 0;
        // Of 5 swings, the first reaches 1 and the third 1 - 2 / 5 = 0.6. Even ones go the other
        // way, scaled by the elasticity; at 0 they just return to rest.
        const float strength = 1 - static_cast<float>(a_swing - 1) / static_cast<float>(m_swings);
        return a_swing % 2 == 1 ? strength : -strength * m_elasticity;
    }

    Ref<SceneObject> m_object;
    Vec3 m_punch;
    int m_swings;
    float m_elasticity;
    Vec3 m_restScale{1};
};

/// Moves or scales an object from where it is at its start. A frame plays hundreds of these, so all that one needs is
/// in its own block.
class Transformation final : public detail::Animation {
public:
    using Getter = Vec3 (SceneObject::*)() const;
    using Setter = void (SceneObject::*)(Vec3);

    Transformation(const Ref<SceneObject>& a_object, Getter a_get, Setter a_set, Vec3 a_to, float a_seconds)
        : Animation(a_object.GetLife(), a_seconds), m_object(a_object.Get()), m_get(a_get), m_set(a_set), m_to(a_to) {}

    // A prefetch of a stale address does not fault, so this needs no check that the object still
    // exists.
    void PrefetchTarget() const override { __builtin_prefetch(m_object); }

private:
    // Neither runs once the object is gone.
    void Begin() override { m_from = (m_object->*m_get)(); }
    void Show(double a_seconds) override {
        // At a share of 1 the target itself is set, free of the rounding that Mix may bring.
        const float share = Eased(ease, ShareAt(a_seconds));
        (m_object->*m_set)(share == 1 ? m_to : Mix(m_from, m_to, share));
    }

    // A plain pointer, which does not keep the object alive; Begin and Show depend on the
    // animation's Life for that.
    SceneObject* m_object;
    Getter m_get;
    Setter m_set;
    Vec3 m_from{0}, m_to;
};

/// A Catmull-Rom curve through some points, measured so that it can be walked at an even pace.
class Curve {
public:
    // Needs at least one point and a resolution of 1 or more, both of which FollowCurve sees to.
    // Entry i of m_lengths is the length of the curve up to piece i, so the entries never
    // decrease.
    Curve(std::vector<Vec3> a_points, int a_resolution)
        : m_points(std::move(a_points)), m_resolution(static_cast<float>(a_resolution)) {
        Vec3 previous = m_points.front();
        for (int piece = 1; piece <= LastIndex() * a_resolution; ++piece) {
            const Vec3 next = AtParameter(static_cast<float>(piece) / m_resolution);
            m_lengths.push_back(m_lengths.back() + glm::distance(previous, next));
            previous = next;
        }
    }

    // Finds the piece in which the wanted length falls and goes on evenly within it. With lengths
    // 0, 2 and 6, a share of 0.5 is length 3, which lies 1 + 1 / 4 = 1.25 pieces along. Eases that
    // overshoot stay at the first or last point.
    Vec3 AtShare(float a_share) const {
        // A negative length would make upper_bound return the first entry, which has none before
        // it.
        const float length = std::max(a_share, 0.f) * m_lengths.back();
        const auto end = std::upper_bound(m_lengths.begin(), m_lengths.end(), length);
        // Also the way out for a single point, whose one length is 0.
        if (end == m_lengths.end())
            return m_points.back();
        const auto start = std::prev(end);
        // The divisor is above 0 even where points coincide, as *start <= length < *end.
        const float pieces = static_cast<float>(start - m_lengths.begin()) + (length - *start) / (*end - *start);
        return AtParameter(pieces / m_resolution);
    }

private:
    int LastIndex() const { return static_cast<int>(m_points.size()) - 1; }

    /// Whole parameters are the points themselves.
    Vec3 AtParameter(float a_parameter) const {
        // The last point is the end of the last span, not the start of another: with 4 points,
        // parameter 3 is span 2 at t = 1.
        const int span = std::min(static_cast<int>(a_parameter), LastIndex() - 1);
        // Beyond either end of the curve the end point stands in for the missing neighbour.
        const auto point = [&](int a_offset) { return m_points[std::clamp(span + a_offset, 0, LastIndex())]; };
        const Vec3 p0 = point(-1), p1 = point(0), p2 = point(1), p3 = point(2);
        const float t = a_parameter - static_cast<float>(span);
        return p1 + 0.5f * t * (p2 - p0 + t * (2.f * p0 - 5.f * p1 + 4.f * p2 - p3 + t * (3.f * (p1 - p2) + p3 - p0)));
    }

    std::vector<Vec3> m_points;
    float m_resolution;
    std::vector<float> m_lengths{0};
};

}  // namespace

Tween TweenMove(const Ref<SceneObject>& a_object, Vec3 a_worldPosition, float a_seconds) {
    return Tweens::Start(std::make_shared<Transformation>(a_object, &SceneObject::Position, &SceneObject::SetPosition,
                                                          a_worldPosition, a_seconds));
}

Tween TweenLocalMove(const Ref<SceneObject>& a_object, Vec3 a_localPosition, float a_seconds) {
    return Tweens::Start(std::make_shared<Transformation>(a_object, &SceneObject::LocalPosition,
                                                          &SceneObject::SetLocalPosition, a_localPosition, a_seconds));
}

Tween TweenScale(const Ref<SceneObject>& a_object, Vec3 a_scale, float a_seconds) {
    // The declared type picks the SetLocalScale that takes a Vec3; make_shared could not choose
    // from an overloaded name.
    const Transformation::Setter set = &SceneObject::SetLocalScale;
    return Tweens::Start(std::make_shared<Transformation>(a_object, &SceneObject::LocalScale, set, a_scale, a_seconds));
}

Tween TweenScale(const Ref<SceneObject>& a_object, float a_scale, float a_seconds) {
    return TweenScale(a_object, Vec3(a_scale), a_seconds);
}

Tween TweenScaleY(const Ref<SceneObject>& a_object, float a_scale, float a_seconds) {
    const auto get = [](SceneObject& a_target) { return a_target.LocalScale().y; };
    // Reads x and z afresh each time, so something else may change them while this tween runs.
    const auto set = [](SceneObject& a_target, float a_y) {
        a_target.SetLocalScale({a_target.LocalScale().x, a_y, a_target.LocalScale().z});
    };
    return TweenProperty(a_object, get, set, a_scale, a_seconds);
}

Tween TweenPunchScale(const Ref<SceneObject>& a_object, Vec3 a_punch, float a_seconds, int a_vibrato,
                      float a_elasticity) {
    return Tweens::Start(std::make_shared<Punch>(a_object, a_punch, a_seconds, a_vibrato, a_elasticity));
}

namespace {

// The curve is measured right here, not when the tween begins. Its first point is where the object
// is put at share 0, wherever it was before. Without points the result is an empty tween, on which
// the setters do nothing.
Tween FollowCurve(const Ref<SceneObject>& a_object, void (SceneObject::*a_place)(Vec3), std::vector<Vec3> a_points,
                  float a_seconds, int a_resolution) {
    if (a_points.empty())
        return {};
    TweenPose pose = [a_object, a_place, curve = Curve(std::move(a_points), std::max(a_resolution, 1))](float a_share) {
        std::invoke(a_place, *a_object, curve.AtShare(a_share));
    };
    // The factory returns a copy of the pose, curve included, so it can be called again.
    return MakeTween(a_object.GetLife(), a_seconds, [pose = std::move(pose)] { return pose; });
}

}  // namespace

Tween TweenPath(const Ref<SceneObject>& a_object, std::vector<Vec3> a_points, float a_seconds, int a_resolution) {
    return FollowCurve(a_object, &SceneObject::SetPosition, std::move(a_points), a_seconds, a_resolution);
}

Tween TweenLocalPath(const Ref<SceneObject>& a_object, std::vector<Vec3> a_points, float a_seconds, int a_resolution) {
    return FollowCurve(a_object, &SceneObject::SetLocalPosition, std::move(a_points), a_seconds, a_resolution);
}
