#pragma once

#include <cstdint>

#include "platform/Math.h"

/// The running application's generator. One seed gives one sequence, on any machine.
namespace Random {

/// From a_min up to, but not including, a_max. An empty range gives a_min.
int Int(int a_min, int a_max);
/// From a_min to a_max, both included.
float Float(float a_min, float a_max);
Vec2 InUnitCircle();
std::uint64_t Bits();

}  // namespace Random
