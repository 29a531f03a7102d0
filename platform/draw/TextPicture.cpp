#include "platform/draw/TextPicture.h"

#include <algorithm>
#include <cmath>

#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/draw/Batch.h"

namespace {

/// A canvas that follows the camera wavers by rounding errors, which must not count as a change.
constexpr float kTolerance = 1e-3f;
/// For the same reason the step between pixels lies just off the half, where centred things like to be.
constexpr float kRoundingBias = 0.53f;

constexpr float kMostStretch = 1.15f;
constexpr float kMostShrink = 0.5f;
/// A growing text is rasterised larger than it is, so that the textures last for a while.
constexpr float kHeadroom = 1.5f;
/// Clear pixels all round, for filtering and for baselines that move to the pixel grid.
constexpr float kMargin = 2;

bool IsSame(float a_scale, float a_other) {
    return std::abs(a_scale - a_other) <= kTolerance * a_scale;
}

}  // namespace

TextBlock::TextBlock(const TextStyle& a_style) : m_style(a_style), m_picture(std::make_unique<TextPicture>(*this)) {}

TextBlock::~TextBlock() = default;

Rect TextPicture::BoundsOf(const TextBlock& a_text) {
    const TextStyle& style = a_text.Style();
    const Rect ink = a_text.InkBounds();
    const Vec2 reach = style.outlineWidth + style.shadowBlur + glm::abs(style.shadowOffset);
    return {ink.min - reach, ink.max + reach};
}

void TextPicture::Draw(Surface& a_surface, Batch& a_batch, const ScreenTransform& a_transform, Color a_color) {
    const Vec2 scale = a_transform.Scale(), size = BoundsOf(m_text).Size();
    const float largest = (Surface::kMaxTextureSize - 2 * (kMargin + 1)) / std::max(size.x, size.y) / kHeadroom;
    Refresh(a_surface, std::min(std::max(scale.x, scale.y), largest));

    const auto drawLayer = [&](const TextureRef& a_layer, Color a_tint, Vec2 a_offset) {
        if (!a_layer)
            return;
        const Rgba tint = Rgba::From(a_tint);
        a_batch.Use({a_layer});
        a_batch.AddQuad(Placed(a_transform), {m_rect.min + a_offset, m_rect.max + a_offset}, {{0, 0}, {1, 1}}, tint,
                        tint);
    };
    // The lower layers fade sooner, or they would show through the glyphs.
    const Color fade = Color::White().WithAlpha(a_color.a * a_color.a);
    const TextStyle& style = m_text.Style();
    drawLayer(m_shadow, style.shadowColor * fade, style.shadowOffset * m_scale);
    drawLayer(m_outline, style.outlineColor * fade, Vec2(0));
    drawLayer(m_glyphs, a_color, Vec2(0));
    drawLayer(m_coloredGlyphs, Color::White().WithAlpha(a_color.a), Vec2(0));
}

void TextPicture::Refresh(Surface& a_surface, float a_scale) {
    const bool bChanging = m_lastFrame == Time::Frame() - 1 && !IsSame(a_scale, m_lastScale);
    m_lastFrame = Time::Frame();
    m_lastScale = a_scale;

    if (m_surface != &a_surface || (!bChanging && !IsSame(a_scale, m_scale)) || a_scale < m_scale * kMostShrink)
        Rasterize(a_surface, a_scale);
    else if (a_scale > m_scale * kMostStretch)
        Rasterize(a_surface, a_scale * kHeadroom);
}

void TextPicture::Rasterize(Surface& a_surface, float a_scale) {
    const Rect bounds = BoundsOf(m_text);
    m_surface = a_surface;
    m_scale = a_scale;
    m_rect = {glm::floor(bounds.min * a_scale) - kMargin, glm::ceil(bounds.max * a_scale) + kMargin};

    const auto painted = [&](EGlyphs a_glyphs, float a_grow) {
        return m_text.Rasterize(m_rect.Size(), {-m_rect.min.x, m_rect.max.y}, a_scale, a_grow, a_glyphs);
    };
    const TextStyle& style = m_text.Style();
    m_glyphs = a_surface.Upload(painted(EGlyphs::PLAIN, 0), EFilter::BILINEAR);
    const Pixels colored = painted(EGlyphs::COLORED, 0);
    m_coloredGlyphs = colored.values.empty() ? nullptr : a_surface.Upload(colored, EFilter::BILINEAR);

    // The outline and the shadow are of every glyph, those in colour too.
    if (style.outlineWidth <= 0 && style.shadowColor.a <= 0)
        return;
    const Pixels shape = painted(EGlyphs::SHAPES, std::max(style.outlineWidth, 0.f));
    if (style.outlineWidth > 0)
        m_outline = a_surface.Upload(shape, EFilter::BILINEAR);
    if (style.shadowColor.a > 0)
        m_shadow = a_surface.Upload(Blurred(shape, style.shadowBlur * a_scale), EFilter::BILINEAR);
}

ScreenTransform TextPicture::Placed(const ScreenTransform& a_transform) const {
    const Vec2 xAxis = a_transform.xAxis / m_scale, yAxis = a_transform.yAxis / m_scale;
    if (glm::distance(xAxis, {1, 0}) <= 2 * kTolerance && glm::distance(yAxis, {0, 1}) <= 2 * kTolerance)
        return {glm::floor(a_transform.origin + kRoundingBias), {1, 0}, {0, 1}};
    return {a_transform.origin, xAxis, yAxis};
}
