/*
 * Draws numbers from one engine per application, started from its seed, so the same seed and the
 * same calls give the same numbers.
 */
#include "platform/Random.h"

#include <algorithm>
#include <random>

#include "platform/Application.h"
#include "platform/PerApp.h"

namespace {

// The standard fixes this engine's output but not that of its distributions, so the ranges are worked out here.
struct Generator {
    std::mt19937_64 engine{Application::Current().Seed()};
};

PerApp<Generator> s_generator;

}  // namespace

std::uint64_t Random::Bits() {
    return s_generator->engine();
}

int Random::Int(int a_min, int a_max) {
    if (a_max <= a_min)
        return a_min;
    // Worked out in 64 bits, as the distance between two ints can overflow an int. a_max itself is
    // left out: Int(0, 3) gives 0, 1 or 2.
    const auto count = static_cast<std::uint64_t>(std::int64_t{a_max} - a_min);
    return static_cast<int>(a_min + static_cast<std::int64_t>(Bits() % count));
}

float Random::Float(float a_min, float a_max) {
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    // The share runs from 0 to 1 with both ends included.
    const double share = static_cast<double>(Bits() & kSteps) / kSteps;
    const auto value = static_cast<float>(a_min + (static_cast<double>(a_max) - a_min) * share);
    return std::clamp(value, std::min(a_min, a_max), std::max(a_min, a_max));
}

Vec2 Random::InUnitCircle() {
    for (;;) {
        const Vec2 point{Float(-1, 1), Float(-1, 1)};
        // Points outside the circle are drawn again, so a call uses a varying number of draws.
        if (glm::dot(point, point) <= 1)
            return point;
    }
}
