/*
 * Turns a star's level and its country's place in the order of opening into a price, an income and
 * a look; the overloads that take a Star only read those two numbers from it and pass them on.
 */
#include "game/flow/UpgradeConfig.h"

#include "game/flow/GameController.h"
#include "game/flow/NerinExtra.h"
#include "game/skymap/Star.h"

namespace Nerin {

BigInt UpgradeConfig::GetUpgradePrice(const Star& a_star) const {
    return GetUpgradePrice(a_star.Lvl(), a_star.SectorOpenedIdx());
}

BigInt UpgradeConfig::GetUpgradePrice(int a_lvl, int a_sectorOpenedIdx) const {
    const BigInt base = a_lvl == 0 ? m_defaultUpgradePrice.x : m_defaultUpgradePrice.y;
    return base * GameController::I().ContinentCoeff() * NerinExtra::Pow(2, a_sectorOpenedIdx);
}

BigInt UpgradeConfig::GetProductionForStarLvl(const Star& a_star) const {
    return GetProductionForStarLvl(a_star.Lvl(), a_star.SectorOpenedIdx());
}

BigInt UpgradeConfig::GetProductionForStarLvl(int a_lvl, int a_sectorOpenedIdx) const {
    const BigInt base = NerinExtra::Pow(2, a_sectorOpenedIdx) + 1;
    // A missing row becomes 0 / 0, which the test for x below 2 keeps away from the division. At
    // index 2 the base is 4 + 1 = 5, and a row of 3 / 1 makes it 15.
    const Vec2Int fraction = a_lvl < std::ssize(productionParams) ? productionParams[a_lvl] : Vec2Int(0);
    return fraction.x < 2 ? base : base * fraction.x / fraction.y;
}

const StarUpgradeVisualData* UpgradeConfig::GetUpgradeData(int a_lvl) const {
    // A scale of 0 counts as an unfilled row.
    if (a_lvl >= 0 && a_lvl < std::ssize(upgradeVisualsParams) && upgradeVisualsParams[a_lvl].scaleMultiplier != 0)
        return &upgradeVisualsParams[a_lvl];
    return upgradeVisualsParams.empty() ? nullptr : &upgradeVisualsParams.front();
}

}  // namespace Nerin
