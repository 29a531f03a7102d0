#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/flow/GameMode.h"
#include "game/flow/StarSectorPair.h"
#include "platform/Math.h"

namespace Nerin {

/// An authored star.
struct StarDataConfig {
    /// Filled in when the map's configuration is enabled.
    StarSectorPair m_starSectorPair;
    /// Relative to its country, in the map's own units.
    float positionX = 0;
    float positionY = 0;

    int SectorID() const { return m_starSectorPair.sectorID; }
    int StarID() const { return m_starSectorPair.starID; }
    void SetId(int a_sectorId, int a_starId) { m_starSectorPair = {a_sectorId, a_starId}; }

    JSON_RECORD(StarDataConfig, positionX, positionY)
};

/// An authored country.
struct SectorDataConfig {
    std::string countryCode;
    std::vector<StarDataConfig> starDataConfigs;
    /// Its position among the children of the map's root.
    int childIdx = 0;
    int zoneIdx = 0;

    JSON_RECORD(SectorDataConfig, countryCode, starDataConfigs, childIdx, zoneIdx)
};

/// One authored map: its countries and stars, and how far the camera zooms on it.
class SkyConfig {
public:
    EGameMode GameMode = EGameMode::NONE;
    float starScale = 1;
    /// The camera's smallest and largest orthographic size.
    Vec2 camOrthoSizeLimits{0};
    float camOrthoSizeOnChoose = 0;
    std::vector<SectorDataConfig> allSectors;

    /// Numbers the stars and builds the look-ups that the functions below need. A second call changes nothing.
    /// Throws when two countries share a child index.
    void OnEnable();

    /// Null when the map has no such country.
    const SectorDataConfig* FindSector(int a_childIdx) const;
    /// As FindSector, but throws.
    const SectorDataConfig& GetSectorDataByChildIdx(int a_childIdx) const;
    bool HasZone(int a_zoneIdx) const { return sectorsByZone.contains(a_zoneIdx); }

    /// In keys. Every zone costs as many as the smallest has countries, so any completed zone pays for the next.
    int GetZoneUnlockPrice(int a_zoneIdx) const;

    JSON_RECORD(SkyConfig, GameMode, starScale, camOrthoSizeLimits, camOrthoSizeOnChoose, allSectors)

private:
    // Both hold indices into allSectors.
    std::map<int, std::vector<size_t>> sectorsByZone;
    std::map<int, size_t> sectorsByChildIdx;
};

}  // namespace Nerin
