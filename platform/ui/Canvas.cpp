/*
 * Fits a screen canvas to the view, paints its tree and finds the object under a point. PaintTree
 * and HitTree walk the same objects in opposite orders, so that what is painted last is hit first.
 * At each object an Influence sums up what its components do to the branch. As the walks start at
 * the canvas, Paint and HitTest first gather the influence of the objects above it.
 */
#include "platform/Canvas.h"

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/CanvasGroup.h"
#include "platform/Graphic.h"
#include "platform/Painter.h"
#include "platform/ScrollView.h"
#include "platform/ui/UiFrame.h"

namespace {

constexpr float kDistanceFromCamera = 10;
constexpr float kInertButtonOpacity = 0.55f;

/// What the components of one object do to all the UI on and below it.
struct Influence {
    float opacity = 1;
    bool bTakesPointer = true;
    const ScrollView* clippingView = nullptr;

    // Disabled components have no influence. Several multiply: a group at 0.5 and an inert button
    // give 0.5 * 0.55 = 0.275.
    explicit Influence(const SceneObject& a_object) {
        for (const auto& component : a_object.Components()) {
            if (component->IsEnabled())
                Add(*component);
        }
    }

    // These classes are final, and comparing types is far cheaper than a cast that fails.
    void Add(const Component& a_component) {
        const std::type_info& type = typeid(a_component);
        if (type == typeid(CanvasGroup)) {
            const auto& group = static_cast<const CanvasGroup&>(a_component);
            opacity *= group.Alpha();
            bTakesPointer &= group.BlocksRaycasts();
        } else if (type == typeid(Button) && !static_cast<const Button&>(a_component).IsInteractable()) {
            opacity *= kInertButtonOpacity;
        } else if (type == typeid(ScrollView)) {
            clippingView = &static_cast<const ScrollView&>(a_component);
        }
    }
};

// A nested canvas is left out with all below it, since its own Paint and HitTest start there.
bool BelongsToParentsCanvas(const SceneObject& a_child) {
    return a_child.IsActive() && !a_child.Get<Canvas>();
}

void PaintTree(SceneObject& a_object, Painter& a_painter) {
    const Influence influence(a_object);
    // Skips the whole branch, children included. HitTree has no such test, so an invisible object
    // can still take the pointer.
    if (influence.opacity <= 0)
        return;

    a_painter.PushOpacity(influence.opacity);
    for (const auto& component : a_object.Components()) {
        auto* paintable = dynamic_cast<CanvasPaintable*>(component.get());
        if (paintable && component->IsActiveAndEnabled())
            Guarded([&] { paintable->PaintInCanvas(a_painter); });
    }

    // Pushed after the object's own components are painted, so a scroll view clips its children
    // but not its own background. Each push needs its pop, or the objects painted next would
    // inherit it.
    if (influence.clippingView)
        a_painter.PushClip(a_object, a_object.Rect().Bounds());
    for (int i = 0; i < a_object.ChildCount(); ++i) {
        if (BelongsToParentsCanvas(a_object.Child(i)))
            PaintTree(a_object.Child(i), a_painter);
    }
    if (influence.clippingView)
        a_painter.PopClip();
    a_painter.PopOpacity();
}

bool HasTargetAt(const SceneObject& a_object, Vec2 a_point) {
    for (const auto& component : a_object.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        // The first running raycast target decides alone, even if a later one would contain the
        // point.
        if (graphic && graphic->m_bRaycastTarget && graphic->IsActiveAndEnabled())
            return graphic->Rect().ContainsWorldPoint(a_point);
    }
    return false;
}

SceneObject* HitTree(SceneObject& a_object, Vec2 a_point) {
    const Influence influence(a_object);
    const ScrollView* view = influence.clippingView;
    // Children may be hit outside their parent's rectangle, except in a scroll view, which hides
    // them there.
    if (!influence.bTakesPointer || (view && !a_object.Rect().ContainsWorldPoint(a_point)))
        return nullptr;
    // While the view coasts it takes the hit itself, so a press does not reach the things gliding
    // by.
    if (view && view->IsCoasting())
        return &a_object;

    for (int i = a_object.ChildCount() - 1; i >= 0; --i) {
        if (!BelongsToParentsCanvas(a_object.Child(i)))
            continue;
        if (SceneObject* hit = HitTree(a_object.Child(i), a_point))
            return hit;
    }
    // A scroll view counts as hit even without a graphic, so the gaps between its children respond
    // too.
    return view || HasTargetAt(a_object, a_point) ? &a_object : nullptr;
}

}  // namespace

Canvas::Canvas(ECanvasSpace a_space, int a_sortingOrder) : m_space(a_space) {
    m_sortingOrder = a_sortingOrder;
}

void Canvas::OnCreate() {
    UiFrame::Register(*this);
    FitToScreen();
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    FitToScreen();
}

// The smaller ratio makes the whole reference area fit, and the other axis gets the spare room. If
// the reference were 1000 by 500, a screen of 2000 by 1500 would have ratios 2 and 3, and the
// canvas would be 1000 by 750 units.
void Canvas::FitToScreen() {
    if (m_space != ECanvasSpace::SCREEN)
        return;

    const View view = View::Current();
    const Vec2 ratio = view.screen / kReferenceSize;
    const float pixelsPerUnit = std::min(ratio.x, ratio.y);
    const SceneObject* parent = Object().Parent();
    // Divided out below, so that the parent's scale does not change the size on screen. A scale of
    // 0 cannot be divided out and counts as 1.
    const float parentScale = parent && parent->Scale().x != 0 ? parent->Scale().x : 1;

    Object().Rect().SetSize(view.screen / pixelsPerUnit);
    Object().SetLocalScale(pixelsPerUnit / view.PixelsPerUnit() / parentScale);
    Object().SetPosition(view.position + Vec3(0, 0, kDistanceFromCamera));
}

SceneObject* Canvas::HitTest(Vec2 a_worldPoint) const {
    for (const SceneObject* above = Object().Parent(); above; above = above->Parent()) {
        if (!Influence(*above).bTakesPointer)
            return nullptr;
    }
    return HitTree(Object(), a_worldPoint);
}

void Canvas::Paint(Painter& a_painter) {
    // The canvas's own influence is missing here because PaintTree applies it; adding it would
    // count it twice.
    float opacity = m_color.a;
    for (const SceneObject* above = Object().Parent(); above; above = above->Parent())
        opacity *= Influence(*above).opacity;

    a_painter.PushOpacity(opacity);
    PaintTree(Object(), a_painter);
    a_painter.PopOpacity();
}
