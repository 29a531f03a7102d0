/*
 * Holds a value within a range and shows its share of that range, from 0 to 1, on a fill
 * rectangle, a fill image or both.
 */
#include "platform/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/Image.h"

Slider& Slider::SetRange(float a_min, float a_max) {
    m_min = a_min;
    // Clamping needs ordered limits, so a maximum below the minimum is raised to it.
    m_max = std::max(a_min, a_max);
    return SetValue(m_value);
}

Slider& Slider::SetValue(float a_value) {
    m_value = std::isnan(a_value) ? m_min : std::clamp(a_value, m_min, m_max);
    ShowValue();
    return *this;
}

float Slider::NormalizedValue() const {
    return m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0;
}

void Slider::ShowValue() const {
    if (m_fillRect)
        m_fillRect->SetAnchors({0, 0}, {NormalizedValue(), 1});
    if (m_fillImage)
        m_fillImage->SetFillAmount(NormalizedValue());
}
