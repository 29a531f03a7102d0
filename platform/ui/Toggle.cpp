/*
 * Shows one of two views by its state, and updates them before telling listeners of a real change.
 */
#include "platform/Toggle.h"

Toggle& Toggle::SetOn(bool a_bOn) {
    if (std::exchange(m_bOn, a_bOn) != a_bOn) {
        ShowState();
        e_onValueChanged.Raise(a_bOn);
    }
    return *this;
}

void Toggle::ShowState() const {
    if (m_onView)
        m_onView->SetActive(m_bOn);
    if (m_offView)
        m_offView->SetActive(!m_bOn);
}
