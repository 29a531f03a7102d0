/*
 * Paints its sprite, if it has one, over the rectangle that the sprite makes of Size(), the same
 * that LocalBounds reports.
 */
#include "platform/SpriteRenderer.h"

std::optional<Rect> SpriteRenderer::LocalBounds() const {
    return m_sprite ? m_sprite->RectOfSize(Size()) : Rect();
}

void SpriteRenderer::Paint(Painter& a_painter) {
    if (m_sprite) {
        a_painter.DrawSprite(Object(), m_sprite->RectOfSize(Size()), *m_sprite,
                             {.color = m_color, .mode = m_drawMode, .blend = m_blend});
    }
}
