/*
 * Places a rectangle in its parent's bounds from two anchors, a pivot, an offset and a size beyond
 * the anchors' span. The size and the anchor point are derived from these by Refresh, which then
 * does the same for the children. Setters that affect the derived values store their inputs first
 * and refresh afterwards. The object's local position is the anchor point plus the anchored
 * position, and other code may also move it directly.
 */
#include "platform/RectTransform.h"

RectTransform& SceneObject::Rect() {
    if (RectTransform* rect = Get<RectTransform>())
        return *rect;
    RectTransform& rect = Add<RectTransform>();
    // A new component has not yet derived its size and anchor point from the parent.
    rect.Refresh();
    return rect;
}

RectTransform& RectTransform::Place(Vec2 a_anchor, Vec2 a_offset, Vec2 a_size) {
    // The anchors go first, because SetSize subtracts the span between them.
    return SetAnchor(a_anchor).SetSize(a_size).SetAnchoredPosition(a_offset);
}

RectTransform& RectTransform::Stretch(Margins a_margins) {
    const Vec2 low{a_margins.left, a_margins.bottom}, high{a_margins.right, a_margins.top};
    // In a parent 200 wide, margins of 10 left and 30 right give -40, hence a width of 160. With
    // pivot 0.5 the offset is 10 - 20 = -10, which puts the left edge at 10.
    m_sizeBeyondAnchors = -(low + high);
    return SetAnchors(Vec2(0), Vec2(1)).SetAnchoredPosition(low + m_sizeBeyondAnchors * m_pivot);
}

RectTransform& RectTransform::StretchAcross(Vec2 a_anchor, float a_height, float a_offsetY, float a_margin) {
    // The pivot takes the anchor's height, so a strip anchored at the top hangs down from it and
    // one at the bottom grows up.
    m_pivot = {0.5f, a_anchor.y};
    m_sizeBeyondAnchors = {-2 * a_margin, a_height};
    return SetAnchors({0, a_anchor.y}, {1, a_anchor.y}).SetAnchoredPosition({0, a_offsetY});
}

RectTransform& RectTransform::SetAnchors(Vec2 a_min, Vec2 a_max) {
    m_anchorMin = a_min;
    m_anchorMax = a_max;
    Refresh();
    return *this;
}

RectTransform& RectTransform::SetPivot(Vec2 a_pivot) {
    m_pivot = a_pivot;
    Refresh();
    return *this;
}

RectTransform& RectTransform::SetSize(Vec2 a_size) {
    // An unchanged size returns early, which spares the whole subtree a refresh when a grid sets
    // the same cell size again.
    if (a_size != m_size) {
        // Stored relative to the anchors' span: 150 in a parent 200 wide with anchors 0 and 1
        // becomes -50, so the width turns to 250 once the parent is 300.
        m_sizeBeyondAnchors = a_size - ParentBounds().Size() * (m_anchorMax - m_anchorMin);
        Refresh();
    }
    return *this;
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 a_position) {
    m_anchoredPosition = a_position;
    // Keeps the depth. The children need no refresh, as their positions are relative to this
    // object.
    Object().SetLocalPosition({m_anchorPoint + a_position, Object().LocalPosition().z});
    return *this;
}

// The value that was set is given back as long as it holds, so that no rounding creeps in as the parent is resized.
Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 local = Object().LocalPosition();
    // If the object was moved directly, as a layout does, the stored value no longer matches and
    // the offset is worked out from the actual position.
    return local == m_anchorPoint + m_anchoredPosition ? m_anchoredPosition : local - m_anchorPoint;
}

Rect RectTransform::WorldBounds() const {
    const Rect bounds = Bounds();
    const Vec2 first = Object().LocalToWorld({bounds.min, 0});
    Rect around{first, first};
    // All four corners count, since under rotation any of them may be the outermost.
    for (const Vec2 corner : {bounds.max, Vec2(bounds.min.x, bounds.max.y), Vec2(bounds.max.x, bounds.min.y)}) {
        const Vec2 inWorld = Object().LocalToWorld({corner, 0});
        around = {glm::min(around.min, inWorld), glm::max(around.max, inWorld)};
    }
    return around;
}

bool RectTransform::ContainsWorldPoint(Vec2 a_point) const {
    const Vec3 scale = Object().Scale();
    // A scale of zero cannot be inverted, so such a rectangle contains no point.
    return scale.x != 0 && scale.y != 0 && Bounds().Contains(Object().WorldToLocal({a_point, Object().Position().z}));
}

Rect RectTransform::ParentBounds() const {
    const SceneObject* parent = Object().Parent();
    const RectTransform* rect = parent ? parent->Get<RectTransform>() : nullptr;
    return rect ? rect->Bounds() : Rect();
}

void RectTransform::Refresh() {
    // Must be read before the anchor point changes below, because it is measured against the old
    // one.
    const Vec2 anchoredPosition = AnchoredPosition();
    const Rect parent = ParentBounds();
    const Vec2 span = parent.Size() * (m_anchorMax - m_anchorMin);
    m_size = span + m_sizeBeyondAnchors;
    // For a parent from -100 to 100, anchors 0 and 1 and pivot 0.5, this is -100 + 0 + 100 = 0,
    // the middle.
    m_anchorPoint = parent.min + parent.Size() * m_anchorMin + span * m_pivot;
    SetAnchoredPosition(anchoredPosition);

    // Runs after this rectangle has its new size, which the children read. The refresh does not
    // pass beyond a child without a RectTransform.
    for (int i = 0; i < Object().ChildCount(); ++i) {
        if (RectTransform* child = Object().Child(i).Get<RectTransform>())
            child->Refresh();
    }
}
