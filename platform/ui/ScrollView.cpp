// Lengths here are the view's own units. The offset is how far the content has been scrolled from its top or left end.

#include "platform/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Layout.h"
#include "platform/Time.h"

namespace {

// The index of y in a vector, so the axis can serve directly as a subscript.
constexpr int kVertical = 1;
constexpr float kWheelStep = 200;
constexpr float kRestSpeed = 10;
constexpr float kRestDistance = 0.5f;
constexpr float kCatchSpeed = 250;
/// How much of a pull beyond the end the content follows at first.
constexpr float kElasticity = 0.55f;

// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kSpringRate = 14;
constexpr float kWheelRate = 18;
constexpr float kVelocityMemoryRate = 25;

// The share lost over the time given. Because the decay is exponential, two short frames leave as
// much as one long one: at rate 14, 0.05 seconds lose about half.
float ShareDecayed(float a_rate, float a_seconds) {
    return 1 - std::exp(-a_rate * a_seconds);
}

/// The harder the pull the less it gives, and never the view's whole length.
float Stretched(float a_pull, float a_viewLength) {
    // In a view 1000 long, a pull of 200 gives 110, which is then damped to about 99.
    const float give = a_pull * kElasticity;
    return give * a_viewLength / (a_viewLength + std::abs(give));
}

// The inverse of Stretched: 99 in a view of 1000 leads back to a pull of about 200. The lower
// bound of 1 keeps the divisor positive when the stretch reaches the view's length.
float PullFor(float a_stretch, float a_viewLength) {
    return a_stretch * a_viewLength / std::max(a_viewLength - std::abs(a_stretch), 1.f) / kElasticity;
}

}  // namespace

SceneObject& ScrollView::AddContent() {
    // The content spans the view across the scrolling axis and grows away from its top or left
    // edge, so the start stays in place when its length changes.
    SceneObject& content = Object().AddChild("Content");
    m_content = content.Rect();
    if (m_axis == kVertical)
        m_content->StretchAcross(Anchor::kTop, 0);
    else
        m_content->SetPivot(Anchor::kLeft).SetAnchors(Anchor::kBottomLeft, Anchor::kTopLeft);
    return content;
}

float ScrollView::NormalizedPosition() const {
    // The range depends on the content's size, so the layout has to be up to date first.
    LayOutContent();
    const float share = Range() > 0 ? Offset() / Range() : 0;
    // Vertically 1 is the top: an offset of 200 in a range of 800 gives 0.75, while a horizontal
    // view gives 0.25.
    return m_axis == kVertical ? 1 - share : share;
}

void ScrollView::SetNormalizedPosition(float a_position) {
    // NaN would pass through the clamp, so it is caught beforehand.
    const float share = std::isnan(a_position) ? 0 : std::clamp(a_position, 0.f, 1.f);
    LayOutContent();
    // Otherwise leftover speed or wheel distance would carry the content away from the new
    // position.
    Halt();
    SetOffset((m_axis == kVertical ? 1 - share : share) * Range());
}

void ScrollView::ScrollToStart() {
    SetNormalizedPosition(m_axis == kVertical ? 1 : 0);
}

bool ScrollView::IsCoasting() const {
    return !m_grip && std::abs(m_velocity) > kCatchSpeed;
}

void ScrollView::OnFrame() {
    const float seconds = Time::UnscaledDelta();
    // A frame without time would divide by zero below.
    if (!m_content || seconds <= 0)
        return;

    if (m_grip) {
        // The speed is taken from the actual movement and smoothed, so one uneven frame does not
        // decide the throw. A finger that rests before letting go lets it fade.
        const float velocity = (Offset() - std::exchange(m_grip->lastOffset, Offset())) / seconds;
        m_velocity += (velocity - m_velocity) * ShareDecayed(kVelocityMemoryRate, seconds);
    } else if (m_wheelDistance != 0) {
        // The last step takes all that remains, which makes the distance exactly zero and leaves
        // this branch.
        const bool bLastStep = std::abs(m_wheelDistance) < kRestDistance;
        const float step = m_wheelDistance * (bLastStep ? 1 : ShareDecayed(kWheelRate, seconds));
        m_wheelDistance -= step;
        SetOffset(Offset() + step);
    } else {
        Coast(seconds);
    }
}

void ScrollView::Coast(float a_seconds) {
    // The distance beyond is negative before the start, positive past the far end and zero in
    // between.
    const float end = std::clamp(Offset(), 0.f, Range());
    const float beyond = Offset() - end;
    if (std::abs(beyond) < kRestDistance && std::abs(m_velocity) < kRestSpeed) {
        m_velocity = 0;
        SetOffset(end);
    } else if (beyond == 0) {
        const float lost = m_velocity * ShareDecayed(kFriction, a_seconds);
        m_velocity -= lost;
        // The distance covered is the speed lost divided by the rate, so a speed of 1000 coasts
        // 400 in all. A step may pass the end, and the spring takes over on the next frame.
        SetOffset(end + lost / kFriction);
    } else {
        // A critically damped spring, in closed form so that a long frame cannot unsettle it.
        const float drive = (m_velocity + kSpringRate * beyond) * a_seconds;
        // Starting at rest 100 beyond the end, 0.05 seconds give a drive of 70 and leave 0.497, so
        // the content is then about 84 beyond and returning at about 487 per second.
        const float left = 1 - ShareDecayed(kSpringRate, a_seconds);
        m_velocity = (m_velocity - kSpringRate * drive) * left;
        SetOffset(end + (beyond + drive) * left);
    }
}

void ScrollView::OnDisable() {
    // A grip left behind would make OnBeginDrag refuse the next finger.
    m_grip.reset();
    Halt();
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    // A touch stops moving content at once, before it becomes a drag. Content beyond its end still
    // springs back, as Coast acts on the distance too.
    Halt();
}

void ScrollView::OnBeginDrag(const PointerEvent& a_event) {
    // The first finger keeps the grip until it lets go; others are ignored.
    if (m_grip || !m_content)
        return;
    Halt();
    const float end = std::clamp(Offset(), 0.f, Range());
    // Undoes the stretch, so content caught beyond its end does not jump when OnDrag stretches the
    // pull again.
    const float pulledTo = end + PullFor(Offset() - end, ViewLength());
    // Measured from where the finger was pressed, so the way it moved before the drag began counts
    // as well.
    m_grip = Grip{a_event.finger, Along(a_event.pressPosition), pulledTo, Offset()};
}

void ScrollView::OnDrag(const PointerEvent& a_event) {
    if (!m_grip || m_grip->finger != a_event.finger)
        return;
    const float pulledTo = m_grip->offsetStart + Along(a_event.position) - m_grip->fingerStart;
    const float end = std::clamp(pulledTo, 0.f, Range());
    SetOffset(end + Stretched(pulledTo - end, ViewLength()));
}

void ScrollView::OnEndDrag(const PointerEvent& a_event) {
    // The speed is kept, and from the next frame Coast carries on with it.
    if (m_grip && m_grip->finger == a_event.finger)
        m_grip.reset();
}

void ScrollView::OnWheel(float a_notches) {
    if (m_grip || !m_content)
        return;
    m_velocity = 0;
    // Turns add up, and their target stays in range. At offset 100 with 50 still to go, one notch
    // of -1 aims at 350; a range of 300 cuts that, leaving a distance of 200.
    m_wheelDistance = std::clamp(Offset() + m_wheelDistance - a_notches * kWheelStep, 0.f, Range()) - Offset();
}

void ScrollView::Halt() {
    m_velocity = 0;
    m_wheelDistance = 0;
}

void ScrollView::LayOutContent() const {
    if (Layout* layout = m_content->Object().Get<Layout>(); layout && layout->IsEnabled())
        layout->Apply();
}

float ScrollView::ViewLength() const {
    // At least 1, as Stretched divides by it.
    return std::max(Object().Rect().Size()[m_axis], 1.f);
}

float ScrollView::Range() const {
    // Content shorter than the view has no range and does not scroll.
    return std::max(m_content->Size()[m_axis] - ViewLength(), 0.f);
}

// Scrolling on moves the content up, or to the left.
float ScrollView::Forward() const {
    return m_axis == kVertical ? 1 : -1;
}

float ScrollView::Offset() const {
    const auto start = [this](const Rect& a_rect) { return m_axis == kVertical ? a_rect.max.y : a_rect.min.x; };
    const float contentStart = m_content->Object().LocalPosition()[m_axis] + start(m_content->Bounds());
    return (contentStart - start(Object().Rect().Bounds())) * Forward();
}

void ScrollView::SetOffset(float a_offset) {
    if (a_offset == Offset())
        return;
    Vec2 position = m_content->AnchoredPosition();
    // Shifts by the difference, so the position across the axis is untouched.
    position[m_axis] += (a_offset - Offset()) * Forward();
    m_content->SetAnchoredPosition(position);
}

float ScrollView::Along(Vec2 a_screenPosition) const {
    // Converted to the view's own units, so the content keeps up with the finger at any scale.
    return Object().WorldToLocal({View::Current().ScreenToWorld(a_screenPosition), 0})[m_axis] * Forward();
}
