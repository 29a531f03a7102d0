#pragma once

#include <optional>

#include "platform/RectTransform.h"

namespace Nerin::Ui {

/// Where a widget sits in its parent, and how large it is. Made by the functions below.
struct Spot {
    Vec2 anchor = Anchor::kCenter;
    Vec2 pivot = Anchor::kCenter;
    Vec2 offset{0};
    Vec2 size{0};
    /// With these it fills the parent instead.
    std::optional<Margins> margins;
};

/// In the middle of the parent, or wherever a row or column puts it.
inline Spot Sized(float a_width, float a_height) {
    return {.size = {a_width, a_height}};
}

/// Its middle lies at that offset from the parent's middle.
inline Spot At(Vec2 a_offset, Vec2 a_size) {
    return {.offset = a_offset, .size = a_size};
}

/// Its middle lies at that offset from one point of the parent.
inline Spot At(Vec2 a_anchor, Vec2 a_offset, Vec2 a_size) {
    return {.anchor = a_anchor, .offset = a_offset, .size = a_size};
}

/// Against an edge or a corner: kTopLeft at (20, -20) is 20 inside that corner.
inline Spot Docked(Vec2 a_anchor, Vec2 a_offset, Vec2 a_size) {
    return {.anchor = a_anchor, .pivot = a_anchor, .offset = a_offset, .size = a_size};
}

/// Fills the parent but for the margins, which may be negative.
inline Spot Fill(Margins a_margins = {}) {
    return {.margins = a_margins};
}

inline Spot Fill(float a_margin) {
    return Fill(Margins::All(a_margin));
}

}  // namespace Nerin::Ui
