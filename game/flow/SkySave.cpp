/*
 * Builds the saved state of countries and stars from the authored map, and mends a loaded save so
 * that it fits that map. Repair first drops countries and zones that are unknown or repeated, then
 * rebuilds each remaining country from its configuration and lays the saved levels and links over
 * it. Thus codes, zones and star counts come from the configuration, and only progress comes from
 * the save.
 */
#include "game/flow/SkySave.h"

#include <algorithm>
#include <set>

#include "game/flow/SkyConfig.h"
#include "platform/Log.h"

namespace Nerin {
namespace {

/// Keeps the first entry of each id that a_idOf gives. An entry without an id names nothing.
template <class Entry, class IdOf>
void DropBadEntries(std::vector<Entry>& a_entries, std::string_view a_what, IdOf a_idOf) {
    std::set<decltype(a_idOf(a_entries.front()))> seen;
    std::vector<Entry> kept;
    for (Entry& entry : a_entries) {
        // The id is tested before the insert, so entries without one never enter the set. Ids 3,
        // 5, 3 leave the first 3 and the 5.
        if (const auto id = a_idOf(entry); id && seen.insert(id).second)
            kept.push_back(std::move(entry));
        else
            Log::Warning("Dropped {} from the saved map: it is repeated or does not exist", a_what);
    }
    a_entries = std::move(kept);
}

template <class Id>
std::optional<Id> IdIf(bool a_bValid, Id a_id) {
    return a_bValid ? std::optional(a_id) : std::nullopt;
}

bool HasStar(const SkyConfig& a_map, StarSectorPair a_star) {
    const SectorDataConfig* sector = a_map.FindSector(a_star.sectorID);
    return sector && a_star.starID >= 0 && a_star.starID < std::ssize(sector->starDataConfigs);
}

void RepairSector(SectorData& a_sector, const SkyConfig& a_map) {
    const int childIdx = a_sector.childIdx;
    // The stars and the opening level are taken out before SetData, which clears the one and
    // zeroes the other.
    auto storedStars = std::move(a_sector.stars);
    DropBadEntries(storedStars, "a star", [&](const std::shared_ptr<StarData>& a_star) {
        return a_star ? IdIf(HasStar(a_map, {childIdx, a_star->starID}), a_star->starID) : std::nullopt;
    });

    // With 12 countries a stored 40 becomes 11. The upper bound cannot fall below 0, because
    // Repair only keeps countries that the map has.
    const int opened = std::clamp<int>(a_sector.levelByOpened, 0, std::ssize(a_map.allSectors) - 1);
    a_sector.SetData(a_map.GetSectorDataByChildIdx(childIdx));
    a_sector.levelByOpened = opened;

    for (const auto& stored : storedStars) {
        // The id can serve as an index: HasStar has checked its range, and SetData has just made
        // one star per authored star, in order. Stars that the save lacks stay as new.
        StarData& star = *a_sector.stars[stored->starID];
        star.lvl = std::clamp(stored->lvl, 0, StarData::kMaxLevel);
        star.connectedStars = stored->connectedStars;
        // Besides unknown and repeated targets, this drops a star's link to itself.
        DropBadEntries(star.connectedStars, "a link",
                       [&](StarSectorPair a_far) { return IdIf(HasStar(a_map, a_far) && a_far != star.Id(), a_far); });
    }
}

}  // namespace

StarData::StarData(const StarDataConfig& a_config) : sectorID(a_config.SectorID()), starID(a_config.StarID()) {}

// Copies the links without repeats, keeping the order in which each first appears.
StarData::StarData(const StarData& a_other) : lvl(a_other.lvl), sectorID(a_other.sectorID), starID(a_other.starID) {
    for (const StarSectorPair far : a_other.connectedStars) {
        if (std::ranges::count(connectedStars, far) == 0)
            connectedStars.push_back(far);
    }
}

void StarData::SetId(int a_sectorId, int a_starId) {
    sectorID = a_sectorId;
    starID = a_starId;
}

// Makes new star objects, so levels and links are lost, and pointers taken earlier still refer to
// the old stars.
void SectorData::SetData(const SectorDataConfig& a_config) {
    stars.clear();
    for (const StarDataConfig& star : a_config.starDataConfigs)
        stars.push_back(std::make_shared<StarData>(star));
    countryCode = a_config.countryCode;
    childIdx = a_config.childIdx;
    zoneIdx = a_config.zoneIdx;
    levelByOpened = 0;
}

bool SectorData::HasLinks() const {
    return std::ranges::any_of(stars, [](const auto& a_star) { return !a_star->connectedStars.empty(); });
}

bool SkySave::HasZone(int a_zoneIdx) const {
    return std::ranges::count(zonesBought, a_zoneIdx) > 0;
}

bool SkySave::HasLinks() const {
    return std::ranges::any_of(userSectors, &SectorData::HasLinks);
}

// The map must have been enabled: with its look-ups still empty, every country would count as
// unknown and be dropped.
void SkySave::Repair(const SkyConfig& a_map) {
    softNum.id = Constants::Inventory::UID_SOFT;

    DropBadEntries(userSectors, "a country", [&](const std::shared_ptr<SectorData>& a_sector) {
        return a_sector ? IdIf(a_map.FindSector(a_sector->childIdx), a_sector->childIdx) : std::nullopt;
    });
    // A map without a country starts at the chooser, which takes it that no zone is bought.
    DropBadEntries(zonesBought, "a zone",
                   [&](int a_zone) { return IdIf(a_map.HasZone(a_zone) && !userSectors.empty(), a_zone); });

    for (const auto& sector : userSectors) {
        RepairSector(*sector, a_map);
        // RepairSector has just reset zoneIdx to the authored zone, so it must come first. An
        // owned country in zone 2 adds 2 to a list that holds only 0.
        if (!HasZone(sector->zoneIdx))
            zonesBought.push_back(sector->zoneIdx);
    }
}

}  // namespace Nerin
