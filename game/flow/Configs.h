#pragma once

#include <optional>
#include <vector>

#include "game/events/EventsConfig.h"
#include "game/flow/SkyConfig.h"
#include "game/flow/UpgradeConfig.h"
#include "platform/Task.h"
#include "toolkit/core/AManager.h"
#include "toolkit/data/BigNum.h"
#include "toolkit/data/Item.h"

namespace Nerin {

/// The authored fields of Configs. All but the maps are in content/balance.json.
struct Balance {
    /// What a new profile holds.
    std::vector<Orlix::Item> m_initialInventory;
    /// What a new map holds: the starting money and the boosts' levels.
    std::vector<Orlix::Item> m_initialSkyInventory;
    std::vector<SkyConfig> skyConfigs;
    UpgradeConfig upgradeConfig;
    EventsConfig eventsConfig;
    /// The progress, in percent, at which a continent counts as complete.
    float NextRegionOpenedPrecent = 0;
    int m_unlockSectorBaseCost = 300;
    /// The least time away that pays (x) and the most that is paid for (y), in seconds.
    Vec2 m_offlineTimeForBonus{0};
    /// The income multipliers that an ad offers, in turn, and the minutes for which each is offered.
    std::vector<int> m_boostIncomeAdData;
    float m_updateCoeffDelay = 0;
    int m_offlineBonusDivider = 2;
    /// The seconds of production that an ads break pays.
    int m_interAdBonusSeconds = 10;

    JSON_RECORD(Balance, m_initialInventory, m_initialSkyInventory, upgradeConfig, eventsConfig,
                NextRegionOpenedPrecent, m_unlockSectorBaseCost, m_offlineTimeForBonus, m_boostIncomeAdData,
                m_updateCoeffDelay, m_offlineBonusDivider, m_interAdBonusSeconds)
};

/// The game's balance, and the prices that follow from it. It survives scene loads, and the game only reads it.
class Configs : public Orlix::AManager<Configs>, public Balance {
public:
    explicit Configs(Balance a_balance = {}) : Balance(std::move(a_balance)) {}

    const std::vector<Orlix::Item>& InitialInventory() const { return m_initialInventory; }
    const std::vector<Orlix::Item>& InitialSkyInventory() const { return m_initialSkyInventory; }

    /// That of the mode being played; null when it has none.
    const SkyConfig* GetSkyConfig() const;
    /// As GetSkyConfig, but throws.
    static const SkyConfig& CurrentMap();

    /// The strength of a boost at that level, where 100 is no boost.
    static int GetPercent(int a_level);
    /// The price of leaving that level.
    static Orlix::BigNum GetBoostPrice(int a_level);
    int GetOfflineBonusDivider() const { return m_offlineBonusDivider; }
    int GetInterAdBonusMultiplier() const { return m_interAdBonusSeconds; }

    /// The price of the next country for a player who owns that many.
    static Orlix::BigNum GetUnLockSectorPrice(int a_ownedSectors);
    static Vec2Int GetTimeRangeForEvent(EGameMode a_mode);
    static Color GetColorForEvent(EGameMode a_mode);

    // These answer with a fallback, or with nothing, when there is no holder.
    static BigInt GetEarningForStar(const Star& a_star);
    static Vec2 GetTimeForOfflineBonus();
    static const std::vector<int>* GetBoostIncomeData();
    /// How long the ads boost of that multiplier runs, in seconds: a minute for each step.
    static float GetAdsBoostSeconds(int a_coeff);
    /// The longest run of any ads boost on offer, which nothing can stack or prolong.
    static float GetLongestAdsBoostSeconds();
    /// In minutes.
    static float GetBoostChangeDelay();
    static std::optional<SectorDataConfig> GetSectorDataConfig(int a_childIdx);
    /// A fresh copy of today's event.
    static std::optional<EventData> GetEventsData();
    static int GetConditionForEventAvailable();

    /// Makes the holder from its template, for a start-up scene that does not bring one.
    static Task Load();

protected:
    bool DontDOnLoad() const override { return true; }
    void OnEnable() override;
};

}  // namespace Nerin
