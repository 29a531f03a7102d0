/*
 * Works out which parts of a rectangle a sprite covers and with which texture coordinates.
 * SpriteGrid splits each axis on its own into tiles or border slices, then crops these to the
 * filled part; a quad is one column crossed with one row. SpriteFan builds triangles around the
 * centre instead, for a clock-like sweep.
 */
#include "platform/draw/SpriteGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/Sprite.h"

namespace {

using Spans = std::vector<SpriteGrid::Span>;

/// Tiles grow rather than become more than this along one axis.
constexpr float kMostTiles = 512;

/// The borders are shares of a_spriteLength.
Spans Slices(float a_from, float a_to, float a_spriteLength, float a_lowBorder, float a_highBorder) {
    const float low = a_from + a_lowBorder * a_spriteLength;
    // Borders too long for the range leave a middle of no length, not a reversed one, and Crop
    // then drops it. From 0 to 100 with a sprite length of 40 and borders of 0.25, the cuts fall
    // at 10 and 90.
    const float high = std::max(low, a_to - a_highBorder * a_spriteLength);
    return {{a_from, low, 0, a_lowBorder},
            {low, high, a_lowBorder, 1 - a_highBorder, /*bMiddle=*/true},
            {high, a_to, 1 - a_highBorder, 1}};
}

Spans Tiles(float a_from, float a_to, float a_tileLength) {
    Spans tiles;
    for (int i = 0; i < kMostTiles && a_from + i * a_tileLength < a_to; ++i)
        tiles.push_back({a_from + i * a_tileLength, a_from + (i + 1) * a_tileLength, 0, 1});
    return tiles;
}

void Crop(Spans& io_spans, float a_from, float a_to) {
    std::erase_if(io_spans,
                  [&](const auto& a_span) { return std::min(a_span.to, a_to) <= std::max(a_span.from, a_from); });
    for (SpriteGrid::Span& span : io_spans) {
        // No span left here has zero length, so the division holds. One from 0 to 10 with uv from
        // 0 to 1, cropped at 4, ends at uv 0.4.
        const auto uvAt = [span](float a_at) {
            return std::lerp(span.uvFrom, span.uvTo, (a_at - span.from) / (span.to - span.from));
        };
        const float from = std::max(span.from, a_from), to = std::min(span.to, a_to);
        span = {from, to, uvAt(from), uvAt(to), span.bMiddle};
    }
}

}  // namespace

SpriteGrid::SpriteGrid(const Sprite& a_sprite, const Rect& a_rect, const SpriteStyle& a_style)
    : spriteSize(a_sprite.Size() * a_style.detailScale) {
    const Vec2 size = a_rect.Size();
    if (a_style.mode == EDrawMode::TILED) {
        spriteSize = glm::max(spriteSize, size / kMostTiles);
        columns = Tiles(a_rect.min.x, a_rect.max.x, spriteSize.x);
        rows = Tiles(a_rect.min.y, a_rect.max.y, spriteSize.y);
    } else {
        const SpriteBorder border = a_style.mode == EDrawMode::SLICED ? a_sprite.Info().border : SpriteBorder();
        const Vec2 low = Vec2(border.left, border.bottom) / Vec2(a_sprite.Info().pixelSize);
        const Vec2 high = Vec2(border.right, border.top) / Vec2(a_sprite.Info().pixelSize);
        const Vec2 excess = (low + high) * spriteSize / size;
        // Borders longer than the rectangle shrink the sprite on both axes alike, so corners keep
        // their shape: border shares of 0.5 in all, a length of 100 and a size of 25 give 2, and
        // the length becomes 50.
        spriteSize /= std::max({1.f, excess.x, excess.y});
        for (const int axis : {0, 1}) {
            if (low[axis] + high[axis] == 0)
                spriteSize[axis] = size[axis];
        }
        columns = Slices(a_rect.min.x, a_rect.max.x, spriteSize.x, low.x, high.x);
        rows = Slices(a_rect.min.y, a_rect.max.y, spriteSize.y, low.y, high.y);
    }

    const Rect shown = FilledPart(a_rect, a_style.fill, a_style.fillAmount);
    Crop(columns, shown.min.x, shown.max.x);
    Crop(rows, shown.min.y, shown.max.y);
}

SpriteFan::SpriteFan(const ScreenTransform& a_transform, const Rect& a_rect, float a_share) {
    const auto addPoint = [&](Vec2 a_uv) { points.push_back({a_transform(a_rect.min + a_uv * a_rect.Size()), a_uv}); };
    addPoint(Vec2(0.5f));

    // Steps of an eighth of a turn meet every corner.
    constexpr int kSteps = 8;
    const int steps = static_cast<int>(std::ceil(a_share * kSteps));
    for (int step = 0; step <= steps; ++step) {
        // The last step stops at the share itself: 0.3 gives points at 0, 45, 90 and 108 degrees,
        // clockwise from the top.
        const float angle = std::min(a_share, static_cast<float>(step) / kSteps) * 360 * kRadiansPerDegree;
        const Vec2 hand{std::sin(angle), std::cos(angle)};
        addPoint(0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y)));
        if (step > 0)
            indices.insert(indices.end(), {0, step, step + 1});
    }
}
