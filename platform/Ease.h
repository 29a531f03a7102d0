#pragma once

/// The standard easing curves. Each family has three forms, in the order IN, OUT, IN_OUT.
// clang-format off
enum class EEase {
    LINEAR,
    IN_SINE, OUT_SINE, IN_OUT_SINE,
    IN_QUAD, OUT_QUAD, IN_OUT_QUAD,
    IN_CUBIC, OUT_CUBIC, IN_OUT_CUBIC,
    IN_CIRC, OUT_CIRC, IN_OUT_CIRC,
    IN_BACK, OUT_BACK, IN_OUT_BACK,
};
// clang-format on

/// How far along the curve is at that share of its time: exactly 0 at 0 and 1 at 1. Some overshoot in between.
float Eased(EEase a_ease, float a_share);
