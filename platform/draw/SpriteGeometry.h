#pragma once

#include <vector>

#include "platform/Painter.h"

/// How a sliced, tiled or partly filled sprite covers a rectangle: one quad for each row and column.
struct SpriteGrid {
    struct Span {
        float from, to, uvFrom, uvTo;
        /// The slice between the two borders.
        bool bMiddle = false;
    };

    /// The rectangle is not empty.
    SpriteGrid(const Sprite& a_sprite, const Rect& a_rect, const SpriteStyle& a_style);

    std::vector<Span> columns, rows;
    /// How large the whole sprite would be at the scale of its finest detail.
    Vec2 spriteSize;
};

/// The part of a rectangle that a clock's hand has swept after that share of a turn.
struct SpriteFan {
    SpriteFan(const ScreenTransform& a_transform, const Rect& a_rect, float a_share);

    std::vector<MeshPoint> points;
    std::vector<int> indices;
};
