#pragma once

#include "platform/SceneObject.h"
#include "platform/Tween.h"

/// Points of a rectangle as shares of its size, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

/// Distances inwards from the four edges of a rectangle.
struct Margins {
    float left = 0, bottom = 0, right = 0, top = 0;

    static constexpr Margins All(float a_margin) { return {a_margin, a_margin, a_margin, a_margin}; }
    static constexpr Margins Symmetric(float a_x, float a_y) { return {a_x, a_y, a_x, a_y}; }
};

/// The rectangle of a UI element, tied by anchors to its parent's. Get it with SceneObject::Rect().
/// The object's origin is the rectangle's pivot, so moving the object changes the anchored position and the other way
/// round. Every value is right straight after any change here or in a parent, also while a template is being built.
/// A new one has no size, and is anchored and pivoted at the centre.
///
///     coin.Rect().Place(Anchor::kTopLeft, {120, -80}, {96, 96});
///     bar.Rect().StretchAcross(Anchor::kBottom, 200);
class RectTransform final : public Component {
public:
    /// Gives it a fixed size, with its pivot at an offset from one point of the parent.
    RectTransform& Place(Vec2 a_anchor, Vec2 a_offset, Vec2 a_size);
    /// Fills the parent but for the margins.
    RectTransform& Stretch(Margins a_margins = {});
    RectTransform& Stretch(float a_margin) { return Stretch(Margins::All(a_margin)); }
    /// A band as wide as the parent less a margin on each side, docked at kTop, kCenter or kBottom.
    RectTransform& StretchAcross(Vec2 a_anchor, float a_height, float a_offsetY = 0, float a_margin = 0);

    // Each of these leaves the anchored position as it is.
    RectTransform& SetAnchors(Vec2 a_min, Vec2 a_max);
    RectTransform& SetAnchor(Vec2 a_anchor) { return SetAnchors(a_anchor, a_anchor); }
    RectTransform& SetPivot(Vec2 a_pivot);
    /// Along a stretched axis it still grows and shrinks with the parent afterwards.
    RectTransform& SetSize(Vec2 a_size);
    RectTransform& SetWidth(float a_width) { return SetSize({a_width, m_size.y}); }
    RectTransform& SetHeight(float a_height) { return SetSize({m_size.x, a_height}); }

    RectTransform& SetAnchoredPosition(Vec2 a_position);
    /// The pivot's offset from the anchor, or from the matching point between two anchors.
    Vec2 AnchoredPosition() const;

    Vec2 Size() const { return glm::max(m_size, 0.f); }
    /// The rectangle in the object's own space.
    Rect Bounds() const { return {-m_pivot * Size(), (1.f - m_pivot) * Size()}; }
    /// The upright rectangle around it in the world.
    Rect WorldBounds() const;
    /// Never true while the object is scaled to nothing.
    bool ContainsWorldPoint(Vec2 a_point) const;

private:
    friend class SceneObject;

    void OnParentChanged() override { Refresh(); }
    Rect ParentBounds() const;
    void Refresh();

    Vec2 m_anchorMin = Anchor::kCenter, m_anchorMax = Anchor::kCenter, m_pivot = Anchor::kCenter;
    Vec2 m_sizeBeyondAnchors{0};
    Vec2 m_size{0};
    Vec2 m_anchorPoint{0};       // In the parent's space.
    Vec2 m_anchoredPosition{0};  // As last set: stale once the object has been moved directly.
};

// The target of these tweens is the rectangle's object.
Tween TweenAnchoredPosition(Ref<RectTransform> a_rect, Vec2 a_to, float a_seconds);
Tween TweenAnchoredX(Ref<RectTransform> a_rect, float a_to, float a_seconds);
