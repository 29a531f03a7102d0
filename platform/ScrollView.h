#pragma once

#include <optional>

#include "platform/Pointer.h"
#include "platform/RectTransform.h"
#include "platform/Tween.h"

enum class EScrollAxis { HORIZONTAL, VERTICAL };

/// A window onto a longer child, which the player drags, flings or wheels along one axis. All below it is clipped to
/// its rectangle, the whole of which takes the pointer. It runs on unscaled time.
///
///     ScrollView& view = list.Add<ScrollView>(EScrollAxis::VERTICAL);
///     view.AddContent().Add<Layout>().Column(16).FitContent();
class ScrollView final : public Component, public IPressHandler, public IDragHandler, public IWheelHandler {
public:
    explicit ScrollView(EScrollAxis a_axis = EScrollAxis::VERTICAL) : m_axis(a_axis == EScrollAxis::VERTICAL) {}

    Ref<RectTransform> m_content;

    /// Makes m_content: a child that spans the view across the axis and starts at its top or left edge.
    SceneObject& AddContent();

    /// From 0 (the content's left or bottom end is in view) to 1 (its right or top end). Content that fits the view
    /// stays at the top or left. Both lay the content out first, so they are right as soon as it is made or shown.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float a_position);
    void ScrollToStart();

    /// Whether the content is moving by itself so fast that a press should catch it, and click nothing.
    bool IsCoasting() const;

private:
    void OnFrame() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& a_event) override;
    void OnBeginDrag(const PointerEvent& a_event) override;
    void OnDrag(const PointerEvent& a_event) override;
    void OnEndDrag(const PointerEvent& a_event) override;
    void OnWheel(float a_notches) override;

    void LayOutContent() const;
    float ViewLength() const;
    float Range() const;
    float Offset() const;
    void SetOffset(float a_offset);
    float Along(Vec2 a_screenPosition) const;
    float Forward() const;
    void Halt();
    void Coast(float a_seconds);

    struct Grip {
        int finger;
        float fingerStart, offsetStart, lastOffset;
    };

    int m_axis;
    std::optional<Grip> m_grip;
    float m_velocity = 0;
    float m_wheelDistance = 0;
};

/// Tweens the normalised position.
Tween TweenScroll(Ref<ScrollView> a_view, float a_to, float a_seconds);
