/*
 * Passes a click on to e_onClick, unless the button is not interactable.
 */
#include "platform/Button.h"

Button& Button::SetInteractable(bool a_bInteractable) {
    m_bInteractable = a_bInteractable;
    return *this;
}

void Button::OnPointerClick(const PointerEvent&) {
    if (m_bInteractable)
        e_onClick.Raise();
}
