/*
 * Prepares a slide, and works out pulse and spin anew in each frame from the clock, so no rounding
 * error builds up.
 */
#include "app/ui/Motion.h"

#include <cmath>
#include <numbers>

#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace Nerin::Ui {

Orlix::UIShowHideElement& SlideIn(SceneObject& a_object, Vec2 a_away) {
    auto& slide = a_object.Add<Orlix::UIShowHideElement>();
    slide.bMove = true;
    // The rectangle must already be placed: where it stands now becomes the shown position.
    slide.ShownPosition = a_object.Rect().AnchoredPosition();
    slide.HiddenPosition = slide.ShownPosition + a_away;
    slide.Duration = 0.45f;
    slide.Ease = EEase::OUT_BACK;
    slide.DisableAfterHide = false;
    a_object.Rect().SetAnchoredPosition(slide.HiddenPosition);
    return slide;
}

void Pulse::OnFrame() {
    // The square keeps the swell from going negative. With the defaults, 0.6 seconds give a wave
    // of 1 and a scale of 1.14.
    const auto wave = static_cast<float>(std::sin(Time::UnscaledNow() * std::numbers::pi / m_period));
    Object().SetLocalScale(1 + m_swell * wave * wave);
}

void Spin::OnFrame() {
    Object().SetLocalRotation(EulerRotation({0, 0, std::fmod(-Time::UnscaledNow() * m_degreesPerSecond, 360)}));
}

}  // namespace Nerin::Ui
