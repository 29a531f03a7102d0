#pragma once

#include <string>
#include <utility>
#include <vector>

#include "toolkit/data/Item.h"

namespace Orlix {

/// a·x² + b·x + c, in single precision.
struct QuadraticFunction {
    float a = 0, b = 0, c = 0;

    float Value(float a_x) const { return c + (a_x * a_x * a + b * a_x); }
    /// The x at which it takes that value, preferring one that is not negative. A NaN when there is none.
    /// A constant function gives the value itself.
    float GetPositiveRootFor(float a_value) const;

    JSON_RECORD(QuadraticFunction, a, b, c)
};

/// In points: where the current level starts (x), where the player is (y), and where the next level starts (z).
struct LevelProgress {
    int x = 0, y = 0, z = 0;

    bool operator==(const LevelProgress&) const = default;

    JSON_RECORD(LevelProgress, x, y, z)
};

/// An authored level track. Read it with `LoadConfig`.
struct TrophyRoadConfig {
    std::string saveKey;
    /// By level.
    std::vector<Item> rewards;
    /// The points at which each level starts.
    QuadraticFunction requirements;

    /// Null for a level that has none.
    const Item* GetRewardForLevel(int a_level) const;
    /// The points at which that level and the next start.
    std::pair<int, int> GetLevelBounds(int a_level) const;
    /// The progress of a player who has just reached the level.
    LevelProgress GetLevelBoundsVec3(int a_level) const;

    JSON_RECORD(TrophyRoadConfig, saveKey, rewards, requirements)
};

}  // namespace Orlix
