/*
 * Connects three buttons to the caller's callbacks when it opens, and disconnects them when it
 * closes.
 */
#include "toolkit/ui/UIRateUs.h"

#include "platform/Button.h"

namespace Orlix {

void UIRateUs::Toggle(bool a_bOn, Callback<> a_onYes, Callback<> a_onNo, Callback<> a_onClose) {
    ToggleListeners(a_bOn, std::move(a_onYes), std::move(a_onNo), std::move(a_onClose));
    a_bOn ? Show() : Close();
}

void UIRateUs::ToggleListeners(bool a_bOn, Callback<> a_onYes, Callback<> a_onNo, Callback<> a_onClose) {
    // Unbinding works on the stored callbacks, so unbind before binding others: once overwritten,
    // the earlier ones can no longer be removed here.
    if (a_bOn) {
        CurrentYesCallback = std::move(a_onYes);
        CurrentNoCallback = std::move(a_onNo);
        CurrentCloseCallback = std::move(a_onClose);
    }

    const auto toggle = [a_bOn](const Ref<Button>& a_button, const Callback<>& a_callback) {
        if (a_button && a_callback)
            a_bOn ? a_button->e_onClick.Add(a_callback) : a_button->e_onClick.Remove(a_callback);
    };
    toggle(YesButton, CurrentYesCallback);
    toggle(NoButton, CurrentNoCallback);
    // This button also has the popup's own Close, which stays bound.
    toggle(CloseButton, CurrentCloseCallback);
}

}  // namespace Orlix
