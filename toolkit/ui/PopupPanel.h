#pragma once

#include "platform/Task.h"
#include "toolkit/ui/Panel.h"

class Button;
class CanvasGroup;
class Image;

namespace Orlix {

/// A window that bounces in over a dimmed background, and shrinks away. It animates while the game is paused too.
/// A subclass that overrides OnFirstFrame or OnDestroy calls these.
class PopupPanel : public Panel {
public:
    // All four are optional.
    /// The window's content, which cannot be clicked while it animates.
    Ref<CanvasGroup> InnerCGroup;
    Ref<SceneObject> ScalableRect;
    Ref<Image> Background;
    Ref<Button> CloseButton;

    /// Otherwise it is only deactivated, and can be shown again.
    bool DeleteOnClose = true;
    float BackgroundAlpha = 0.82f;

    bool IsDeleteOnClose() const override { return DeleteOnClose; }

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

    void OnShowStart() override;
    void OnShowFinish() override;
    void OnCloseStart() override;
    void OnCloseFinish() override;

private:
    void SetContentClickable(bool a_bClickable) const;
    Task FinishShowByTimer();
    Task FinishCloseByTimer();
};

}  // namespace Orlix
