/*
 * Gives a renderer its serial number from the shared draw list when it is constructed, enters it
 * in that list when it is enabled, and builds tweens that drive its whole colour or only its
 * alpha.
 */
#include "platform/Renderer.h"

#include "platform/Tween.h"
#include "platform/draw/DrawList.h"

Renderer::Renderer() : m_serial(DrawList::Get().NextSerial()) {}

void Renderer::OnEnable() {
    DrawList::Get().Add(*this);
}

Tween TweenFade(Ref<Renderer> a_renderer, float a_alpha, float a_seconds) {
    const auto get = [](const Renderer& a_target) { return a_target.m_color.a; };
    const auto set = [](Renderer& a_target, float a_value) { a_target.m_color.a = a_value; };
    return TweenProperty(a_renderer, get, set, a_alpha, a_seconds);
}

Tween TweenColor(Ref<Renderer> a_renderer, Color a_to, float a_seconds) {
    const auto set = [](Renderer& a_target, Color a_value) { a_target.m_color = a_value; };
    return TweenProperty(a_renderer, &Renderer::m_color, set, a_to, a_seconds);
}
