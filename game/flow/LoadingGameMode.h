#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Task.h"

class Slider;

namespace Nerin {

/// The loading screen: it fills its bar, then waits until the player has consented and the ads are ready.
class LoadingGameMode : public Component {
public:
    using OnLoadingResult = Event<LoadingGameMode&>;

    /// Raised once, when both are done.
    OnLoadingResult EventOnLoadingResult;
    Ref<Slider> m_loadingSlider;

    Task LoadPlease();

private:
    Routine LoadingRoutineInternalCoroutine();

    const Vec3 m_fillCenterScale{1.1f};
    const float m_loadingDuration = 1.5f;
};

/// Runs a row of balls across its rectangle, endlessly.
class LoaderBall : public Component {
public:
    std::vector<Ref<SceneObject>> m_balls;
    /// Their velocity, in local units a second.
    Vec3 m_delta{0};
    /// A ball that gets this far goes back by the rectangle's width.
    float m_maxX = 0;
    /// Where the track begins. The wrap does not depend on it.
    float m_minX = 0;

private:
    void OnFrame() override;
};

}  // namespace Nerin
