#pragma once

#include "platform/RectTransform.h"
#include "platform/Tween.h"

namespace Orlix {

/// Slides and scales a UI element between two poses, on unscaled time.
class UIShowHideElement : public Component {
public:
    /// Its own object's when not set.
    Ref<::RectTransform> RectTransform;
    bool bMove = false;
    /// Anchored positions.
    Vec2 HiddenPosition{0}, ShownPosition{0};
    bool bScale = false;
    Vec3 HiddenScale{0}, ShownScale{1};
    float Duration = 0.3f;
    float Delay = 0;
    EEase Ease = EEase::OUT_QUAD;
    bool DisableAfterHide = true;

    /// Activates the object, and calls off a hide that is under way. Only the position snaps to the hidden pose.
    void Show(bool a_bFromHidden);
    void Hide(bool a_bFromShown);

private:
    void OnCreate() override;
    void OnDestroy() override;

    ::RectTransform& RequireRect();
    Tween Timed(Tween a_tween) const;
    void OnHidden();
};

}  // namespace Orlix
