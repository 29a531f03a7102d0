#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Task.h"

class CanvasGroup;

namespace Orlix {

/// The full-screen overlay that covers a switch of scenes. It runs on game time, so unpause before using it.
/// In a scene without one, the static functions log an error and call back at once.
class UILoaderBetween : public Component {
public:
    static constexpr float kDefaultSeconds = 0.5f;

    float m_timeToShowHide = kDefaultSeconds;
    /// Its own object's when not set.
    Ref<CanvasGroup> m_canvasGroup;

    /// Fades in, then calls back.
    static void Show(Callback<> a_callback = {});
    /// Fades out, deactivates the overlay, then calls back.
    static void Hide(Callback<> a_callback = {});
    /// Fades in, runs the action and fades out.
    static void ShowHide(Callback<> a_action);

private:
    using Steps = Task (UILoaderBetween::*)(Callback<>);

    void OnCreate() override;

    static void Run(Steps a_steps, Callback<> a_callback);
    Task ShowRoutine(Callback<> a_callback);
    Task HideRoutine(Callback<> a_callback);
    Task ShowHideRoutine(Callback<> a_action);
    void FadeTo(float a_alpha);
};

}  // namespace Orlix
