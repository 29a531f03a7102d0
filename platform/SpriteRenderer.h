#pragma once

#include "platform/Painter.h"
#include "platform/Renderer.h"
#include "platform/Sprite.h"

/// Draws a sprite around its pivot, tinted with the renderer's colour. With no sprite it draws nothing.
class SpriteRenderer : public Renderer, public SpriteHolder {
public:
    SpriteRef m_sprite;
    EDrawMode m_drawMode = EDrawMode::SIMPLE;
    /// In the object's own units. Without one, it is drawn at the sprite's size.
    std::optional<Vec2> m_size;
    EBlend m_blend = EBlend::NORMAL;

    /// The size that it is drawn at.
    Vec2 Size() const { return m_size.value_or(m_sprite ? m_sprite->Size() : Vec2(0)); }
    void SetSprite(SpriteRef a_sprite) override { m_sprite = std::move(a_sprite); }

    std::optional<Rect> LocalBounds() const override;
    void Paint(Painter& a_painter) override;
};
