#pragma once

#include "platform/Graphic.h"
#include "platform/Painter.h"
#include "platform/Sprite.h"

/// A sprite, tinted by its colour and fitted to its rectangle. With no sprite it fills the rectangle with the colour.
///
///     card.Add<Image>(Assets::GetSprite("UI[Rounded]"), kCardColor).Sliced();
class Image final : public Graphic, public SpriteHolder {
public:
    explicit Image(SpriteRef a_sprite = nullptr, Color a_color = Color::White());
    explicit Image(Color a_color) : Image(nullptr, a_color) {}

    const SpriteRef& GetSprite() const { return m_sprite; }
    void SetSprite(SpriteRef a_sprite) override { m_sprite = std::move(a_sprite); }

    /// The sprite's border keeps its size, times a_borderScale.
    Image& Sliced(float a_borderScale = 1);
    Image& Tiled(float a_tileScale = 1);
    /// Shows only the share that SetFillAmount gives. A radial fill needs a sprite.
    Image& Filled(EFill a_fill);
    /// As large as fits the rectangle without stretching, in its middle.
    Image& KeepAspect();
    /// With the sprite's pivot on the rectangle's middle, and one of its units as long as the rectangle is wide: for
    /// trimmed sprites that are stacked into one picture.
    Image& AroundPivot();
    /// Without a sprite: fades between these, both tinted by the colour.
    Image& Gradient(Color a_bottom, Color a_top);
    Image& Additive();
    /// Shows nothing until it has a sprite: for a picture that is loaded later.
    Image& BlankWithoutSprite();
    /// Lets the pointer through.
    Image& IgnorePointer();

    float FillAmount() const { return m_style.fillAmount; }
    Image& SetFillAmount(float a_share);

    void PaintInCanvas(Painter& a_painter) override;

private:
    void PaintPlain(Painter& a_painter) const;

    SpriteRef m_sprite;
    SpriteStyle m_style;
    Color m_bottomTint = Color::White(), m_topTint = Color::White();
    bool m_bKeepAspect = false;
    bool m_bAroundPivot = false;
    bool m_bBlankWithoutSprite = false;
};
