/*
 * Turns drawing requests in an object's coordinates into screen triangles in one Batch. Sprites,
 * rectangles and texts are first tested against the current clip and opacity, and dropped if
 * nothing would show. Clips and opacities are stacks whose first entries, the whole screen and 1,
 * always stay. The last triangles reach the surface when the painter is destroyed.
 */
#include "platform/Painter.h"

#include <algorithm>
#include <limits>

#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/draw/Batch.h"
#include "platform/draw/SpriteGeometry.h"
#include "platform/draw/TextPicture.h"
#include "platform/draw/TextureLevels.h"

namespace {
constexpr Rect kWholeTexture{{0, 0}, {1, 1}};
}

Rect FilledPart(Rect a_rect, EFill a_fill, float a_share) {
    // For a width of 200 and a share of 0.25 the empty part is 150, so filling from the left keeps
    // 0 to 50 and from the right 150 to 200.
    const Vec2 empty = a_rect.Size() * (1 - std::clamp(a_share, 0.f, 1.f));
    switch (a_fill) {
        case EFill::FROM_LEFT:
            a_rect.max.x -= empty.x;
            break;
        case EFill::FROM_RIGHT:
            a_rect.min.x += empty.x;
            break;
        case EFill::FROM_BOTTOM:
            a_rect.max.y -= empty.y;
            break;
        case EFill::FROM_TOP:
            a_rect.min.y += empty.y;
            break;
        // A radial part is no rectangle, so the whole one is returned.
        case EFill::RADIAL:
            break;
    }
    return a_rect;
}

Rect ScreenTransform::Around(const Rect& a_rect) const {
    const Vec2 size = a_rect.Size();
    // The upright box around a turned rectangle: 4 by 2 after a quarter turn has the axes (0, 1)
    // and (-1, 0), which gives 2 by 4. The absolute values make it hold for mirrored axes as well.
    return Rect::Around((*this)(a_rect.Center()), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
}

Painter::Painter(Surface& a_surface, const View& a_view)
    : m_surface(a_surface),
      m_view(a_view),
      m_batch(std::make_unique<Batch>(a_surface, a_view.screen)),
      m_clips{{Vec2(0), a_view.screen}},
      m_opacities{1} {}

Painter::~Painter() {
    m_batch->Flush();
}

ScreenTransform Painter::TransformOf(const SceneObject& a_object) const {
    const Vec2 scale = Vec2(a_object.Scale()) * m_view.PixelsPerUnit();
    const Quat q = a_object.Rotation();
    // What the camera sees of the turned x and y axes: the upper left of the rotation's matrix.
    const Vec2 xAxis{1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.x * q.y + q.w * q.z)};
    // Both axes need a quaternion of unit length. A quarter turn about z has z and w of about
    // 0.707, which gives (0, 1) and (-1, 0); a turn about x or y shortens an axis instead.
    const Vec2 yAxis{2 * (q.x * q.y - q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z)};
    return {m_view.WorldToScreen(a_object.Position()), xAxis * scale.x, yAxis * scale.y};
}

void Painter::DrawSprite(const SceneObject& a_object, const Rect& a_rect, const Sprite& a_sprite,
                         const SpriteStyle& a_style) {
    DrawSprite(TransformOf(a_object), a_rect, a_sprite, a_style);
}

void Painter::DrawSprite(const ScreenTransform& a_transform, const Rect& a_rect, const Sprite& a_sprite,
                         const SpriteStyle& a_style) {
    if (a_style.fillAmount <= 0 || !IsVisible(a_transform.Around(a_rect), a_style.color))
        return;
    Rgba color = Rgba::From(Faded(a_style.color));
    // The colour is already multiplied by its alpha. Blended that way, an alpha of 0 hides nothing
    // beneath, and the colour is added to it.
    if (a_style.blend == EBlend::ADDITIVE)
        color.a = 0;
    std::span<const Rect> patches;
    // Must run before addQuad, since it sets both the batch's region and the patches, and the two
    // have to come from one size. The size is made positive because a rectangle may be mirrored.
    const auto useLevelFor = [&](Vec2 a_size) {
        const Vec2 onScreen = glm::abs(a_size) * a_transform.Scale();
        m_batch->Use(
            a_sprite.m_levels->For(m_surface, onScreen, a_style.bFiltered ? EFilter::BILINEAR : EFilter::NEAREST));
        patches = a_sprite.m_levels->PatchesFor(onScreen);
    };
    const auto addQuad = [&](const Rect& a_quad, const Rect& a_uv) {
        if (patches.empty())
            m_batch->AddQuad(a_transform, a_quad, a_uv, color, color);
        else if (IsVisible(a_transform.Around(a_quad), a_style.color))
            m_batch->AddPatches(a_transform, a_quad, a_uv, patches, color);
    };

    // A radial fill matters only while it is partial: a full sprite takes the simple or the grid
    // path whatever its fill.
    const bool bPartial = a_style.fillAmount < 1;
    if (a_style.mode == EDrawMode::SIMPLE && !bPartial) {
        useLevelFor(a_rect.Size());
        addQuad(a_rect, kWholeTexture);
    } else if (a_style.fill == EFill::RADIAL && bPartial) {
        useLevelFor(a_rect.Size());
        const SpriteFan fan(a_transform, a_rect, a_style.fillAmount);
        m_batch->AddMesh(fan.points, fan.indices, color);
    } else if (a_rect.Size().x > 0 && a_rect.Size().y > 0) {
        // Also reached by a simple sprite that is partly filled in a straight line. Unlike the
        // simple path, this one draws nothing for a rectangle that is empty or mirrored.
        const SpriteGrid grid(a_sprite, a_rect, a_style);
        useLevelFor(grid.spriteSize);
        // Most of a panel is its middle, and where the processor draws, plain colour costs a fraction of a texture.
        const bool bWholeSliced = a_style.mode == EDrawMode::SLICED && !bPartial;
        const auto gradient =
            bWholeSliced ? a_sprite.m_levels->PlainMiddle(a_sprite.Info().border) : std::span<const GradientStop>();
        // The middle is kept back until all cells are added, because it has no texture. Drawn in
        // its turn among nine cells, it would split the textured ones into two calls.
        std::optional<Rect> plainMiddle;
        for (const SpriteGrid::Span& row : grid.rows) {
            for (const SpriteGrid::Span& column : grid.columns) {
                const Rect cell{{column.from, row.from}, {column.to, row.to}};
                if (row.bMiddle && column.bMiddle && !gradient.empty())
                    plainMiddle = cell;
                else
                    addQuad(cell, {{column.uvFrom, row.uvFrom}, {column.uvTo, row.uvTo}});
            }
        }
        if (plainMiddle)
            m_batch->AddGradient(a_transform, *plainMiddle, gradient, color);
    }
}

void Painter::FillRect(const SceneObject& a_object, const Rect& a_rect, Color a_color) {
    FillGradient(a_object, a_rect, a_color, a_color);
}

void Painter::FillGradient(const SceneObject& a_object, const Rect& a_rect, Color a_bottom, Color a_top) {
    const ScreenTransform transform = TransformOf(a_object);
    // The more opaque end decides, so a gradient that is clear at one end still shows.
    if (!IsVisible(transform.Around(a_rect), a_bottom.a > a_top.a ? a_bottom : a_top))
        return;
    m_batch->Use({});
    m_batch->AddQuad(transform, a_rect, kWholeTexture, Rgba::From(Faded(a_bottom)), Rgba::From(Faded(a_top)));
}

void Painter::DrawText(const SceneObject& a_object, Vec2 a_topLeft, const TextBlock& a_text, Color a_color) {
    ScreenTransform transform = TransformOf(a_object);
    // Moves the origin to the text's top left corner, from where its bounds and its drawing are
    // measured.
    transform.origin = transform(a_topLeft);
    if (IsVisible(transform.Around(TextPicture::BoundsOf(a_text)), a_color))
        a_text.m_picture->Draw(m_surface, *m_batch, transform, Faded(a_color));
}

void Painter::DrawMesh(std::span<const MeshPoint> a_points, std::span<const int> a_indices, const Sprite& a_sprite,
                       Color a_color) {
    // The points are on the screen already and tell no size for the sprite, so the level is asked
    // for as if it were endlessly large. No visibility test is made here.
    m_batch->Use(a_sprite.m_levels->For(m_surface, Vec2(std::numeric_limits<float>::infinity())));
    m_batch->AddMesh(a_points, a_indices, Rgba::From(Faded(a_color)));
}

void Painter::PushClip(const SceneObject& a_object, const Rect& a_rect) {
    const Rect outer = m_clips.back(), inner = TransformOf(a_object).Around(a_rect);
    // An inner clip can never reach beyond the outer one. One that lies wholly outside shrinks to
    // nothing on its edge: 150 to 200 within 0 to 100 becomes 100 to 100, and IsVisible then
    // refuses everything. A turned object clips to the upright box around its rectangle.
    m_clips.push_back({glm::clamp(inner.min, outer.min, outer.max), glm::clamp(inner.max, outer.min, outer.max)});
    m_batch->Clip(m_clips.back());
}

void Painter::PopClip() {
    // A pop without its push is ignored, so back() always has an entry.
    if (m_clips.size() > 1) {
        m_clips.pop_back();
        m_batch->Clip(m_clips.back());
    }
}

void Painter::PushOpacity(float a_opacity) {
    // Nested opacities multiply: 0.5 within 0.5 is 0.25.
    m_opacities.push_back(m_opacities.back() * a_opacity);
}

void Painter::PopOpacity() {
    if (m_opacities.size() > 1)
        m_opacities.pop_back();
}

void Painter::Reset() {
    // Clips go through PopClip because the batch has to be told; opacities are read only by the
    // painter and can simply be cut off.
    while (m_clips.size() > 1)
        PopClip();
    m_opacities.resize(1);
}

bool Painter::IsVisible(const Rect& a_onScreen, Color a_color) const {
    const Rect& clip = m_clips.back();
    // Negative where the two lie apart and zero where they just touch; neither counts as visible.
    const Vec2 shown = glm::min(a_onScreen.max, clip.max) - glm::max(a_onScreen.min, clip.min);
    return shown.x > 0 && shown.y > 0 && Faded(a_color).a > 0;
}
