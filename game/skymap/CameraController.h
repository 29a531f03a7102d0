#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/PerApp.h"

class Camera;

namespace Nerin {

/// Owns the zoom of the camera on its object, which is the camera's orthographic size, within the map's limits.
class CameraController : public Component {
public:
    using ZoomAction = Event<float>;

    /// After each step of a pinch, with how much the size shrank.
    static inline PerApp<ZoomAction> OnCameraZoomEvent;

    /// It carries a particle system.
    Ref<SceneObject> m_transitionFX;
    /// Shown when a map starts.
    Ref<SceneObject> m_startFX;
    /// The change of size for each pixel by which two fingers part.
    float m_zoomCoeff = 0.003f;

    /// Reveals the map and zooms in on it: all the way when a country is owned, otherwise to the size for choosing one.
    void BeginPlay(bool a_bStartSelected);
    /// Zooming in starts from the widest view and ends at that size, where 0 is the closest. Zooming out ends at the
    /// widest.
    void SlowCameraZoom(float a_duration, bool a_bZoomIn, float a_destinationSize = 0);
    /// One step of a pinch, in pixels. Fingers that part zoom in.
    void Zoom(float a_distanceChange);
    /// Restarts the transition effect that many seconds in.
    void SetCameraTransitionFX(float a_time);
    /// The smallest size and the largest.
    Vec2 GetCameraScaleLimits() const { return m_orthoScaleLimits; }

private:
    void OnCreate() override;

    Ref<Camera> m_camera;
    Vec2 m_orthoScaleLimits{0};
};

}  // namespace Nerin
