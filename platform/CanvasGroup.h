#pragma once

#include "platform/Component.h"
#include "platform/Tween.h"

/// Fades all the UI on and below its object together, or lets the pointer through it. Nested groups multiply.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return m_alpha; }
    /// What cannot be seen still takes the pointer.
    CanvasGroup& SetAlpha(float a_alpha);

    bool BlocksRaycasts() const { return m_bBlocksRaycasts; }
    CanvasGroup& SetBlocksRaycasts(bool a_bBlocks);

private:
    float m_alpha = 1;
    bool m_bBlocksRaycasts = true;
};

Tween TweenFade(Ref<CanvasGroup> a_group, float a_alpha, float a_seconds);
