#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/flow/Constants.h"
#include "game/flow/GameMode.h"
#include "game/flow/StarSectorPair.h"
#include "platform/DateTime.h"
#include "toolkit/data/BigNum.h"

namespace Nerin {

class SkyConfig;
struct SectorDataConfig;
struct StarDataConfig;

/// The saved state of one star. The live star holds this very record, so a level is in the save as soon as it is
/// bought.
struct StarData {
    static constexpr int kMaxLevel = 2;

    int lvl = 0;
    int sectorID = 0;
    int starID = 0;
    /// Every link is stored on both of its stars. Only SkyMap::Save brings this up to date.
    std::vector<StarSectorPair> connectedStars;

    StarData() = default;
    explicit StarData(const StarDataConfig& a_config);
    /// A repeated link is copied once.
    StarData(const StarData& a_other);
    StarData& operator=(const StarData&) = delete;

    StarSectorPair Id() const { return {sectorID, starID}; }
    void SetId(int a_sectorId, int a_starId);

    JSON_RECORD(StarData, lvl, sectorID, starID, connectedStars)
};

/// The saved state of one country. A copy shares the stars' records.
struct SectorData {
    std::vector<std::shared_ptr<StarData>> stars;
    std::string countryCode;
    int childIdx = 0;
    int zoneIdx = 0;
    /// Its place in the order of opening, from 0. Prices and production double with each.
    int levelByOpened = 0;

    /// Makes it the record of that country before anything was bought in it.
    void SetData(const SectorDataConfig& a_config);
    bool HasLinks() const;

    JSON_RECORD(SectorData, stars, countryCode, childIdx, zoneIdx, levelByOpened)
};

/// The saved state of one map.
struct SkySave {
    EGameMode continentCode = EGameMode::NONE;
    /// The owned countries and the bought zones, each in the order acquired.
    std::vector<std::shared_ptr<SectorData>> userSectors;
    std::vector<int> zonesBought;
    /// When it was last saved, in UTC. Offline income runs from here.
    DateTime exitSaveTime;
    Orlix::BigNum softNum{Constants::Inventory::UID_SOFT, 0};
    int lastConnectedSector = 0;
    bool isCompleted = false;

    bool HasZone(int a_zoneIdx) const;
    bool HasLinks() const;

    /// Makes a stored record fit its map, keeping all that it can. Entries that name nothing, repeat an earlier one or
    /// link a star to itself are logged and dropped; levels are clamped; what is missing is filled in.
    void Repair(const SkyConfig& a_map);

    JSON_RECORD(SkySave, continentCode, userSectors, zonesBought, exitSaveTime, softNum, lastConnectedSector,
                isCompleted)
};

}  // namespace Nerin
