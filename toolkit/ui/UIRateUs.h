#pragma once

#include "toolkit/ui/PopupPanel.h"

namespace Orlix {

/// A popup that asks a yes-or-no question. It leaves it to the callbacks to close it after a yes or a no.
class UIRateUs : public PopupPanel {
public:
    Ref<Button> YesButton, NoButton;
    /// The callbacks that were bound last.
    Callback<> CurrentYesCallback, CurrentNoCallback, CurrentCloseCallback;

    /// Binds the callbacks and shows the popup, or unbinds and closes it.
    void Toggle(bool a_bOn, Callback<> a_onYes = {}, Callback<> a_onNo = {}, Callback<> a_onClose = {});
    /// Binds these callbacks, or unbinds those bound last. A missing button or an empty callback is skipped.
    void ToggleListeners(bool a_bOn, Callback<> a_onYes = {}, Callback<> a_onNo = {}, Callback<> a_onClose = {});
};

}  // namespace Orlix
