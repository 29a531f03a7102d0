#pragma once

#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/Tween.h"

/// Base of what a canvas shows in an object's rectangle.
class Graphic : public Component, public CanvasPaintable {
public:
    Color m_color = Color::White();
    /// Whether its rectangle takes the pointer, however transparent it is. Images do unless told not to; labels do not.
    bool m_bRaycastTarget = false;

    void SetAlpha(float a_alpha) { m_color.a = a_alpha; }
    RectTransform& Rect() const;

private:
    void OnCreate() final { Rect(); }

    mutable RectTransform* m_rect = nullptr;
};

// The target of these tweens is the graphic.
Tween TweenFade(Ref<Graphic> a_graphic, float a_alpha, float a_seconds);
Tween TweenColor(Ref<Graphic> a_graphic, Color a_to, float a_seconds);
