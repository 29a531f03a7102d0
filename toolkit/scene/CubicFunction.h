#pragma once

#include "platform/Describe.h"

namespace Orlix {

/// a·x³ + b·x² + c·x + d
struct CubicFunction {
    float a = 0, b = 0, c = 0, d = 0;

    constexpr float Value(float a_x) const { return a * a_x * a_x * a_x + b * a_x * a_x + c * a_x + d; }

    JSON_RECORD(CubicFunction, a, b, c, d)
};

}  // namespace Orlix
