#pragma once

#include "toolkit/ui/Panel.h"

class Button;
class CanvasGroup;
class Image;

namespace Orlix {

/// A whole screen that fades in and out on game time. Closed, it stays active: transparent, and open to the pointer.
class BigPanel : public Panel {
public:
    Ref<CanvasGroup> CGroup;
    Ref<Image> Background;
    /// Optional.
    Ref<Button> CloseButton;
    /// Only passed on to the close-finish callback.
    bool DeleteOnClose = false;

    bool IsDeleteOnClose() const override { return DeleteOnClose; }

protected:
    void OnFirstFrame() override;

    void OnShowStart() override;
    void OnShowFinish() override;
    void OnCloseStart() override;
};

}  // namespace Orlix
