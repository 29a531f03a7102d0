/*
 * Indexes the authored countries by zone and by child index, and answers look-ups from those
 * indexes. OnEnable must run first, and allSectors must not be reordered afterwards, as the
 * indexes hold positions in it.
 */
#include "game/flow/SkyConfig.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Format.h"

namespace Nerin {

void SkyConfig::OnEnable() {
    // A filled zone index is the sign that this has already run.
    if (!sectorsByZone.empty())
        return;

    for (size_t index = 0; index < allSectors.size(); ++index) {
        SectorDataConfig& sector = allSectors[index];
        sectorsByZone[sector.zoneIdx].push_back(index);
        if (!sectorsByChildIdx.emplace(sector.childIdx, index).second)
            throw std::invalid_argument(fmt::format("Two countries have the child index {}", sector.childIdx));

        // Star ids restart at 0 in each country and follow the authored order, so an id is also
        // the star's position in the list.
        int starId = 0;
        for (StarDataConfig& star : sector.starDataConfigs)
            star.SetId(sector.childIdx, starId++);
    }
}

const SectorDataConfig* SkyConfig::FindSector(int a_childIdx) const {
    const auto found = sectorsByChildIdx.find(a_childIdx);
    return found == sectorsByChildIdx.end() ? nullptr : &allSectors[found->second];
}

const SectorDataConfig& SkyConfig::GetSectorDataByChildIdx(int a_childIdx) const {
    if (const SectorDataConfig* sector = FindSector(a_childIdx))
        return *sector;
    throw std::out_of_range(fmt::format("{} has no country {}", EnumName(GameMode), a_childIdx));
}

int SkyConfig::GetZoneUnlockPrice(int /*a_zoneIdx*/) const {
    // Zone 0 must exist, or at() throws. Zones of 5, 3 and 7 countries all cost 3.
    size_t smallest = sectorsByZone.at(0).size();
    for (const auto& [zone, sectors] : sectorsByZone)
        smallest = std::min(smallest, sectors.size());
    return static_cast<int>(smallest);
}

}  // namespace Nerin
