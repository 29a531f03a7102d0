/*
 * Keeps a group's opacity, held within 0 to 1, and whether it blocks raycasts.
 */
#include "platform/CanvasGroup.h"

#include <algorithm>

CanvasGroup& CanvasGroup::SetAlpha(float a_alpha) {
    m_alpha = std::clamp(a_alpha, 0.f, 1.f);
    return *this;
}

CanvasGroup& CanvasGroup::SetBlocksRaycasts(bool a_bBlocks) {
    m_bBlocksRaycasts = a_bBlocks;
    return *this;
}
