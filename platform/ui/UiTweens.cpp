/*
 * Builds tweens for UI properties by giving TweenProperty a target, a way to read and to write the
 * value, the goal and the duration. Writing mostly goes through the components' own setters, so
 * their limits and side effects apply while a tween runs.
 */
#include "platform/CanvasGroup.h"
#include "platform/Graphic.h"
#include "platform/RectTransform.h"
#include "platform/ScrollView.h"
#include "platform/Slider.h"

namespace {

Ref<SceneObject> ObjectOf(const Ref<RectTransform>& a_rect) {
    // An empty reference gives an empty target instead of being dereferenced.
    return a_rect ? &a_rect->Object() : nullptr;
}

}  // namespace

Tween TweenAnchoredPosition(Ref<RectTransform> a_rect, Vec2 a_to, float a_seconds) {
    const auto get = [](SceneObject& a_object) { return a_object.Rect().AnchoredPosition(); };
    const auto set = [](SceneObject& a_object, Vec2 a_position) { a_object.Rect().SetAnchoredPosition(a_position); };
    return TweenProperty(ObjectOf(a_rect), get, set, a_to, a_seconds);
}

Tween TweenAnchoredX(Ref<RectTransform> a_rect, float a_to, float a_seconds) {
    const auto get = [](SceneObject& a_object) { return a_object.Rect().AnchoredPosition().x; };
    const auto set = [](SceneObject& a_object, float a_x) {
        // The y is read anew at each step, so something else can move the object vertically at the
        // same time.
        a_object.Rect().SetAnchoredPosition({a_x, a_object.Rect().AnchoredPosition().y});
    };
    return TweenProperty(ObjectOf(a_rect), get, set, a_to, a_seconds);
}

Tween TweenFade(Ref<CanvasGroup> a_group, float a_alpha, float a_seconds) {
    return TweenProperty(a_group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, a_alpha, a_seconds);
}

Tween TweenFade(Ref<Graphic> a_graphic, float a_alpha, float a_seconds) {
    const auto get = [](const Graphic& a_target) { return a_target.m_color.a; };
    return TweenProperty(a_graphic, get, &Graphic::SetAlpha, a_alpha, a_seconds);
}

Tween TweenColor(Ref<Graphic> a_graphic, Color a_to, float a_seconds) {
    // Replaces the alpha along with the colour, so it competes with a TweenFade on the same
    // graphic.
    const auto set = [](Graphic& a_target, Color a_color) { a_target.m_color = a_color; };
    return TweenProperty(a_graphic, &Graphic::m_color, set, a_to, a_seconds);
}

Tween TweenValue(Ref<Slider> a_slider, float a_to, float a_seconds) {
    // SetValue clamps, so a goal outside the slider's range stops at its limit.
    return TweenProperty(a_slider, &Slider::Value, &Slider::SetValue, a_to, a_seconds);
}

Tween TweenScroll(Ref<ScrollView> a_view, float a_to, float a_seconds) {
    // The goal is a normalized position, where 1 is the top of a vertical view. Each step also
    // halts coasting and wheel movement.
    return TweenProperty(a_view, &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition, a_to, a_seconds);
}
