#pragma once

#include <vector>

#include "platform/BigInt.h"
#include "platform/Describe.h"
#include "platform/Math.h"

namespace Nerin {

class Star;

struct StarUpgradeVisualData {
    float scaleMultiplier = 0;

    JSON_RECORD(StarUpgradeVisualData, scaleMultiplier)
};

/// What a star's levels cost, earn and look like.
struct UpgradeConfig {
    /// These two have a row for each level. Production is the fraction x / y of the base.
    std::vector<StarUpgradeVisualData> upgradeVisualsParams;
    std::vector<Vec2Int> productionParams;
    /// The base price of leaving level 0 (x), and of leaving any other (y).
    Vec2Int m_defaultUpgradePrice{0};

    /// The price of the next level on the continent being played.
    BigInt GetUpgradePrice(const Star& a_star) const;
    BigInt GetUpgradePrice(int a_lvl, int a_sectorOpenedIdx) const;

    /// What one delivery earns before links and boosts are counted.
    BigInt GetProductionForStarLvl(const Star& a_star) const;
    BigInt GetProductionForStarLvl(int a_lvl, int a_sectorOpenedIdx) const;

    /// The level's row, or the first when it has no usable one. Null when there are no rows.
    const StarUpgradeVisualData* GetUpgradeData(int a_lvl) const;

    JSON_RECORD(UpgradeConfig, upgradeVisualsParams, productionParams, m_defaultUpgradePrice)
};

}  // namespace Nerin
