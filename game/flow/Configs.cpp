/*
 * Answers questions about the game's balance: maps, prices, boosts, events and ads. The static
 * getters read the instance through I(). Those that check Exist() first return a fallback or
 * nothing when there is none; the others need the instance to be there.
 */
#include "game/flow/Configs.h"

#include <algorithm>
#include <stdexcept>

#include "game/flow/GameController.h"
#include "game/flow/GameInstance.h"
#include "game/flow/NerinExtra.h"
#include "platform/Assets.h"
#include "toolkit/core/Saturating.h"

namespace Nerin {
namespace {

// 64 bits wide, so that the product in GetPercent is not computed in int; Saturate then brings the
// result back into range.
constexpr int64_t kPercentPerBoostLevel = 5;
constexpr int kBoostBasePrice = 1000;

constexpr int kFallbackEarning = 10;
constexpr Vec2 kFallbackOfflineTime{2, 20};
constexpr float kFallbackBoostChangeDelay = 5;
constexpr float kSecondsPerMinute = 60;

}  // namespace

void Configs::OnEnable() {
    for (SkyConfig& map : skyConfigs)
        map.OnEnable();
}

// Assumes Europe while there is no GameInstance. The result points into skyConfigs, so it holds
// only as long as that list is unchanged, and is null when no map has the mode.
const SkyConfig* Configs::GetSkyConfig() const {
    const EGameMode mode = GameInstance::Exist() ? GameInstance::Mode() : EGameMode::EUROPE;
    const auto found = std::ranges::find(skyConfigs, mode, &SkyConfig::GameMode);
    return found == skyConfigs.end() ? nullptr : &*found;
}

const SkyConfig& Configs::CurrentMap() {
    if (const SkyConfig* map = I().GetSkyConfig())
        return *map;
    throw std::out_of_range("There is no map for " + GameInstance::GetCurrentGameMode());
}

// Level 0 gives 100 and level 4 gives 120.
int Configs::GetPercent(int a_level) {
    return Orlix::Saturate(100 + kPercentPerBoostLevel * a_level);
}

// The factorial is of the level plus one: level 0 costs 1000 and level 2 costs 3! * 1000 = 6000,
// before Soft.
Orlix::BigNum Configs::GetBoostPrice(int a_level) {
    return Soft(NerinExtra::Factorial(a_level + 1) * kBoostBasePrice);
}

// Doubles with each owned sector. With one owned, the base cost is multiplied by 1, with four by
// 8, then by the continent's coefficient.
Orlix::BigNum Configs::GetUnLockSectorPrice(int a_ownedSectors) {
    return Soft(NerinExtra::Pow(2, a_ownedSectors - 1) * I().m_unlockSectorBaseCost *
                GameController::I().ContinentCoeff());
}

Vec2Int Configs::GetTimeRangeForEvent(EGameMode a_mode) {
    return I().eventsConfig.GetTimeRangeForEvent(a_mode);
}

Color Configs::GetColorForEvent(EGameMode a_mode) {
    return I().eventsConfig.GetColorForEvent(a_mode);
}

BigInt Configs::GetEarningForStar(const Star& a_star) {
    return Exist() ? I().upgradeConfig.GetProductionForStarLvl(a_star) : kFallbackEarning;
}

Vec2 Configs::GetTimeForOfflineBonus() {
    return Exist() ? I().m_offlineTimeForBonus : kFallbackOfflineTime;
}

// Points to the instance's own list, so the pointer must not outlive the instance.
const std::vector<int>* Configs::GetBoostIncomeData() {
    return Exist() ? &I().m_boostIncomeAdData : nullptr;
}

// a_coeff counts minutes here: 3 gives 180 seconds.
float Configs::GetAdsBoostSeconds(int a_coeff) {
    return static_cast<float>(a_coeff) * kSecondsPerMinute;
}

float Configs::GetLongestAdsBoostSeconds() {
    const std::vector<int>* offers = GetBoostIncomeData();
    // The check for an empty list is needed, because ranges::max is undefined on an empty range.
    return offers && !offers->empty() ? GetAdsBoostSeconds(std::ranges::max(*offers)) : 0;
}

float Configs::GetBoostChangeDelay() {
    return Exist() ? I().m_updateCoeffDelay : kFallbackBoostChangeDelay;
}

// Empty only when there are no Configs; a mode without a map still throws, from CurrentMap.
std::optional<SectorDataConfig> Configs::GetSectorDataConfig(int a_childIdx) {
    return Exist() ? std::optional(CurrentMap().GetSectorDataByChildIdx(a_childIdx)) : std::nullopt;
}

std::optional<EventData> Configs::GetEventsData() {
    const EventData* today = Exist() ? I().eventsConfig.GetEventData() : nullptr;
    // Hands out a copy, so changes the caller makes don't reach the config.
    return today ? std::optional(*today) : std::nullopt;
}

int Configs::GetConditionForEventAvailable() {
    return Exist() ? I().eventsConfig.openedContinentsForEventAvailable : 0;
}

Task Configs::Load() {
    const Tracked request;
    if (co_await Assets::Instantiate(request, Constants::Paths::ConfigsAssetPath))
        Log::Warning("Configs are loaded!");
}

}  // namespace Nerin
