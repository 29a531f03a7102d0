/*
 * Draws a sprite in its rectangle, or a plain gradient when it has none. The setters just record
 * style and flags and return the image for chaining; PaintInCanvas works out the bounds afresh
 * each time. The two gradient tints affect the plain version alone.
 */
#include "platform/Image.h"

#include <algorithm>

Image::Image(SpriteRef a_sprite, Color a_color) : m_sprite(std::move(a_sprite)) {
    m_color = a_color;
    m_bRaycastTarget = true;
}

// Shares the mode and detail scale with Tiled, so the later call wins.
Image& Image::Sliced(float a_borderScale) {
    m_style.mode = EDrawMode::SLICED;
    m_style.detailScale = a_borderScale;
    return *this;
}

Image& Image::Tiled(float a_tileScale) {
    m_style.mode = EDrawMode::TILED;
    m_style.detailScale = a_tileScale;
    return *this;
}

Image& Image::Filled(EFill a_fill) {
    m_style.fill = a_fill;
    return *this;
}

Image& Image::KeepAspect() {
    m_bKeepAspect = true;
    return *this;
}

Image& Image::AroundPivot() {
    m_bAroundPivot = true;
    return *this;
}

Image& Image::Gradient(Color a_bottom, Color a_top) {
    m_bottomTint = a_bottom;
    m_topTint = a_top;
    return *this;
}

Image& Image::Additive() {
    m_style.blend = EBlend::ADDITIVE;
    return *this;
}

Image& Image::BlankWithoutSprite() {
    m_bBlankWithoutSprite = true;
    return *this;
}

Image& Image::IgnorePointer() {
    m_bRaycastTarget = false;
    return *this;
}

Image& Image::SetFillAmount(float a_share) {
    m_style.fillAmount = std::clamp(a_share, 0.f, 1.f);
    return *this;
}

void Image::PaintInCanvas(Painter& a_painter) {
    if (!m_sprite) {
        if (!m_bBlankWithoutSprite)
            PaintPlain(a_painter);
        return;
    }

    ::Rect bounds = Rect().Bounds();
    // The rectangle's width serves as a scale here and its height is ignored: width 2 asks for a 3
    // by 1 sprite at 6 by 2. This takes precedence over KeepAspect.
    if (m_bAroundPivot) {
        const ::Rect drawn = m_sprite->RectOfSize(m_sprite->Size() * bounds.Size().x);
        bounds = {bounds.Center() + drawn.min, bounds.Center() + drawn.max};
    } else if (m_bKeepAspect) {
        // A sprite of 4 by 2 in a square of 8 has ratios 2 and 4, and the smaller gives 8 by 4.
        const Vec2 ratio = bounds.Size() / m_sprite->Size();
        bounds = ::Rect::Around(bounds.Center(), m_sprite->Size() * std::min(ratio.x, ratio.y));
    }
    m_style.color = m_color;
    a_painter.DrawSprite(Object(), bounds, *m_sprite, m_style);
}

void Image::PaintPlain(Painter& a_painter) const {
    // The fill is cut from the rectangle here, as FillGradient is not given the style.
    const ::Rect bounds = FilledPart(Rect().Bounds(), m_style.fill, m_style.fillAmount);
    a_painter.FillGradient(Object(), bounds, m_bottomTint * m_color, m_topTint * m_color);
}
