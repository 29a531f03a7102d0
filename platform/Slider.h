#pragma once

#include "platform/Component.h"
#include "platform/Tween.h"

class Image;
class RectTransform;

/// A bar that shows a value within a range. The player does not move it.
class Slider final : public Component {
public:
    /// Its anchors are set to span the value's share of its parent, from the left. Author it stretched.
    Ref<RectTransform> m_fillRect;
    /// Or a filled image, whose fill amount is set to that share.
    Ref<Image> m_fillImage;

    /// 0 to 1 unless set.
    Slider& SetRange(float a_min, float a_max);
    /// Clamped to the range. Not a number counts as the minimum.
    Slider& SetValue(float a_value);
    float Value() const { return m_value; }
    /// The value as a share of the range.
    float NormalizedValue() const;

private:
    void OnCreate() override { ShowValue(); }
    void ShowValue() const;

    float m_min = 0, m_max = 1, m_value = 0;
};

Tween TweenValue(Ref<Slider> a_slider, float a_to, float a_seconds);
