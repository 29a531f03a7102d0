/*
 * Looks up the object's RectTransform on first use and keeps it.
 */
#include "platform/Graphic.h"

RectTransform& Graphic::Rect() const {
    if (!m_rect)
        m_rect = &Object().Rect();
    return *m_rect;
}
