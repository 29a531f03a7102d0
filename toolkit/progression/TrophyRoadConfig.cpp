/*
 * Converts between levels and points through a quadratic curve: forwards for the bounds of a
 * level, backwards for the level that a score reaches.
 */
#include "toolkit/progression/TrophyRoadConfig.h"

#include <cmath>

#include "toolkit/core/Saturating.h"

namespace Orlix {

float QuadraticFunction::GetPositiveRootFor(float a_value) const {
    // Handled apart, since the formula below divides by a.
    if (a == 0)
        return b == 0 ? a_value : (a_value - c) / b;
    // With a = 1, b = 2, c = 0 and a value of 8, the spread is 6 and the root 2. A negative
    // radicand gives NaN.
    const float spread = std::sqrt(b * b - 4 * a * (c - a_value));
    const float root = (spread - b) / (2 * a);
    return root >= 0 ? root : (-b - spread) / (2 * a);
}

const Item* TrophyRoadConfig::GetRewardForLevel(int a_level) const {
    return a_level >= 0 && a_level < std::ssize(rewards) ? &rewards[a_level] : nullptr;
}

std::pair<int, int> TrophyRoadConfig::GetLevelBounds(int a_level) const {
    const auto level = static_cast<float>(a_level);
    return {RoundToInt(requirements.Value(level)), RoundToInt(requirements.Value(level + 1))};
}

LevelProgress TrophyRoadConfig::GetLevelBoundsVec3(int a_level) const {
    const auto [lower, upper] = GetLevelBounds(a_level);
    return {lower, lower, upper};
}

}  // namespace Orlix
