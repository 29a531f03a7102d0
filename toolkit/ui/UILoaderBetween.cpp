/*
 * Fades an overlay in and out around work such as a scene switch. The static calls go through Run,
 * which finds the overlay in the scene and starts the chosen routine on it. The show and hide
 * routines each start a fade and then wait just as long before calling back, so the callback does
 * not depend on a canvas group.
 */
#include "toolkit/ui/UILoaderBetween.h"

#include "platform/CanvasGroup.h"
#include "platform/Scenes.h"

namespace Orlix {

void UILoaderBetween::Show(Callback<> a_callback) {
    Run(&UILoaderBetween::ShowRoutine, std::move(a_callback));
}

void UILoaderBetween::Hide(Callback<> a_callback) {
    Run(&UILoaderBetween::HideRoutine, std::move(a_callback));
}

void UILoaderBetween::ShowHide(Callback<> a_action) {
    Run(&UILoaderBetween::ShowHideRoutine, std::move(a_action));
}

void UILoaderBetween::OnCreate() {
    if (m_timeToShowHide <= 0)
        m_timeToShowHide = kDefaultSeconds;
    if (!m_canvasGroup)
        m_canvasGroup = Object().Get<CanvasGroup>();
    Object().SetAsLastSibling();
}

void UILoaderBetween::Run(Steps a_steps, Callback<> a_callback) {
    // Inactive ones are included because HideRoutine leaves the overlay deactivated.
    if (UILoaderBetween* overlay = Scenes::Find<UILoaderBetween>(EInactive::INCLUDE)) {
        (overlay->*a_steps)(std::move(a_callback));
        return;
    }
    Log::Error("Unable to find UILoaderBetween object on the scene!");
    a_callback();
}

Task UILoaderBetween::ShowRoutine(Callback<> a_callback) {
    FadeTo(1);
    co_await Seconds(m_timeToShowHide);
    a_callback();
}

Task UILoaderBetween::HideRoutine(Callback<> a_callback) {
    FadeTo(0);
    co_await Seconds(m_timeToShowHide);
    Object().SetActive(false);
    a_callback();
}

Task UILoaderBetween::ShowHideRoutine(Callback<> a_action) {
    // With the default half second, the action runs at about 0.5 seconds and the overlay is gone
    // at about 1.
    co_await ShowRoutine(std::move(a_action));
    co_await HideRoutine({});
}

void UILoaderBetween::FadeTo(float a_alpha) {
    Object().SetActive(true);
    if (m_canvasGroup)
        TweenFade(m_canvasGroup, a_alpha, m_timeToShowHide);
}

}  // namespace Orlix
