/*
 * Drives the camera's orthographic size in two ways: timed tweens through SlowCameraZoom and
 * direct steps through Zoom. Both rely on m_orthoScaleLimits, which BeginPlay copies from the
 * current map and which is zero until then, so BeginPlay has to run first. The transition effect
 * is independent of the zoom.
 */
#include "game/skymap/CameraController.h"

#include <algorithm>
#include <cmath>

#include "game/flow/Configs.h"
#include "platform/Camera.h"
#include "platform/ParticleSystem.h"
#include "platform/Tween.h"
#include "toolkit/ui/UILoaderBetween.h"

namespace Nerin {
namespace {

constexpr float kOpeningSeconds = 2;
/// In pixels.
constexpr float kSmallestPinch = 0.001f;

}  // namespace

void CameraController::OnCreate() {
    m_camera = Object().Require<Camera>();
}

void CameraController::BeginPlay(bool a_bStartSelected) {
    const SkyConfig& map = Configs::CurrentMap();
    m_orthoScaleLimits = map.camOrthoSizeLimits;
    m_startFX->SetActive(true);
    SlowCameraZoom(kOpeningSeconds, /*a_bZoomIn=*/true, a_bStartSelected ? 0 : map.camOrthoSizeOnChoose);
    Orlix::UILoaderBetween::Hide();
}

void CameraController::SlowCameraZoom(float a_duration, bool a_bZoomIn, float a_destinationSize) {
    KillTweens(m_camera);  // The opening zoom would outlast this one if the player chooses a country at once.

    float destination = m_orthoScaleLimits.y;
    if (a_bZoomIn) {
        m_camera->SetSize(m_orthoScaleLimits.y);
        // Zero is a marker here, not a size: it selects the lower limit. Any other value is used
        // as given, without clamping.
        destination = a_destinationSize == 0 ? m_orthoScaleLimits.x : a_destinationSize;
    }
    TweenProperty(m_camera, &Camera::Size, &Camera::SetSize, destination, a_duration);
}

void CameraController::Zoom(float a_distanceChange) {
    if (std::abs(a_distanceChange) <= kSmallestPinch)
        return;

    const float before = m_camera->Size();
    const float after = std::clamp(before - m_zoomCoeff * a_distanceChange, m_orthoScaleLimits.x, m_orthoScaleLimits.y);
    m_camera->SetSize(after);
    // Reports the change really applied: at a coefficient of 0.003, fingers parting by 100 pixels
    // shrink the size by 0.3, but at the lower limit the event carries 0.
    OnCameraZoomEvent->Raise(before - after);
}

void CameraController::SetCameraTransitionFX(float a_time) {
    // Deactivating clears the particles and activating starts them, so the effect is wound on only after both.
    m_transitionFX->SetActive(false);
    m_transitionFX->SetActive(true);
    if (a_time > 0) {
        ParticleSystem& particles = m_transitionFX->Require<ParticleSystem>();
        particles.Simulate(a_time);
        particles.SetPlaybackTime(a_time);
        particles.Play();
    }
}

}  // namespace Nerin
