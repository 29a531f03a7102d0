#pragma once

#include "platform/Component.h"
#include "platform/Pointer.h"
#include "platform/Tween.h"

namespace Orlix {

/// Shrinks an element while it is pressed, and bounces it back on release. Disabled, it ignores the pointer.
class UIButtonAnimation : public Component, public IPressHandler {
public:
    float pressScalePerc = 0.95f;
    float pressDurationSec = 0.2f;
    float releaseScalePerc = 1.03f;
    float releaseDurationSec = 0.3f;
    /// Return to startScale, and not to the scale found on creation: for an element that is authored shrunk.
    bool bSetStartScale = false;
    Vec3 startScale{1};
    /// Its own object when not set.
    Ref<SceneObject> transformToScale;
    /// Without the bounce, the element keeps its pressed scale.
    bool isScaleUp = true;

    void SetStartScale(Vec3 a_scale) { _startScale = a_scale; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPointerDown(const PointerEvent& a_event) override;
    void OnPointerUp(const PointerEvent& a_event) override;
    virtual void PointerDown();
    virtual void PointerUp();

private:
    void OnPointerExit(const PointerEvent& a_event) final;

    Vec3 _startScale{1};
    Tween _currentTween;
    bool _isDown = false;
};

}  // namespace Orlix
