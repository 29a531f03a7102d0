// The map as it is played: what is on offer, what is complete, and what it earns.

#include <algorithm>

#include "game/flow/Configs.h"
#include "game/flow/GameController.h"
#include "game/flow/GameInstance.h"
#include "game/flow/NerinExtra.h"
#include "game/screens/GameUI.h"
#include "game/skymap/Production.h"
#include "game/skymap/SkyMap.h"
#include "game/skymap/Star.h"
#include "game/skymap/UnlockZoneCanvas.h"
#include "platform/Assets.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "toolkit/core/Saturating.h"

namespace Nerin {

// Gives the player the first country and its zone, with no payment taken here. Countries of the
// other zones get LockWholeZone, while the rest of the chosen zone gets plain Lock.
void SkyMap::OnFirstSectorSelected(Sector& a_sector) {
    // Recorded before SetZonesAndLocks runs, because PlaceUnlockZoneUI puts a price tag on each
    // zone that HasZone does not report.
    m_skyState->zonesBought.push_back(a_sector.ZoneIdx());
    for (const Ref<Sector>& other : m_allSectors) {
        if (other->ZoneIdx() != a_sector.ZoneIdx())
            other->LockWholeZone();
        else if (other != &a_sector)
            other->Lock();
    }
    SetZonesAndLocks();
    UnlockSector(a_sector);
    a_sector.UnlockFirstStar();

    TarvexAnalytics::AnalyticsManager::CustomEvent(
        Constants::Analytics::FirstCountry,
        {{"country", a_sector.Data()->countryCode}, {"continent", GameInstance::GetCurrentGameMode()}},
        /*a_sendEventsBuffer=*/true);
}

void SkyMap::UnlockSector(Sector& a_sector) {
    AddSectorToUser(a_sector);
    // Every tag is shown anew, with the price that has just gone up.
    SetSectorForPurchase(false);
    SetSectorForPurchase(true);
}

void SkyMap::AddSectorToUser(Sector& a_sector) {
    // A country already owned is left alone, so GiveStartingPoint can be called for one without
    // adding it twice.
    if (a_sector.IsOwned())
        return;

    m_skyState->userSectors.push_back(a_sector.Data());
    m_openSectors.emplace_back(a_sector);
    std::erase(m_neighbourSectors, &a_sector);
    // The count already includes this country: the first one gets 1, the second 2.
    a_sector.Create(std::ssize(m_skyState->userSectors));
    // Comes last, when the country is in m_openSectors, so that its own neighbours are found as
    // well.
    NeighbourSectorsDetect();
}

// Walks every open country, not just the newest, so a neighbour that could not be unlocked earlier
// is picked up on a later call. It only adds to the list; AddSectorToUser takes a country out.
void SkyMap::NeighbourSectorsDetect() {
    for (const Ref<Sector>& owned : m_openSectors) {
        for (const Ref<Sector>& neighbour : owned->m_neighbours) {
            if (neighbour->CanUnlock() && !neighbour->IsOwned() && DetectDuplicate(*neighbour, m_neighbourSectors))
                m_neighbourSectors.push_back(neighbour);
        }
    }
    SetSectorForPurchase(true);
}

// True means that the sector is not in the list yet and may be added. Sectors are compared by
// address.
bool SkyMap::DetectDuplicate(const Sector& a_sector, const Sectors& a_sectors) {
    return std::find(a_sectors.begin(), a_sectors.end(), &a_sector) == a_sectors.end();
}

void SkyMap::SetSectorForPurchase(bool a_canBeBought) {
    for (const Ref<Sector>& sector : m_neighbourSectors)
        sector->SetCanBeUnlocked(a_canBeBought);
}

Sector* SkyMap::SectorThatCanBeOpened() const {
    // Being on the list is not enough, since an entry stays there until it is owned. The earliest
    // found that can be unlocked now wins.
    const auto found = std::ranges::find_if(m_neighbourSectors, &Sector::CanUnlock);
    return found == m_neighbourSectors.end() ? nullptr : found->Get();
}

void SkyMap::SetZonesAndLocks() {
    NeighbourSectorsDetect();
    PlaceUnlockZoneUI();
}

// Tags arrive one after another, each in a later frame than its request, so they are not there yet
// when SetZonesAndLocks returns. The loop holds references into m_sectorsByZoneDictionary across
// each wait, so the dictionary must not change meanwhile.
Task SkyMap::PlaceUnlockZoneUI() {
    for (const auto& [zone, sectors] : m_sectorsByZoneDictionary) {
        if (m_skyState->HasZone(zone))
            continue;

        const Ref<SceneObject> object =
            co_await Assets::Instantiate(*this, Constants::AssetAddresses::UNLOCK_ZONE_CANVAS);
        object->SetParent(&Object());
        object->SetPosition(NerinExtra::GetCenter(sectors));

        UnlockZoneCanvas& tag = object->Require<UnlockZoneCanvas>();
        m_unlockedZonesCanvases.emplace_back(tag);
        // Init sets the price that CheckItem compares with the player's keys, so it has to go
        // first.
        tag.Init(zone);
        tag.CheckItem();
    }
}

void SkyMap::DeleteZoneFromList(int a_zoneIndex) {
    std::erase_if(m_unlockedZonesCanvases, [&](const auto& a_tag) { return a_tag->Index() == a_zoneIndex; });
    for (const Ref<Sector>& sector : m_allSectors) {
        // The zone's countries move to the state that OnFirstSectorSelected gives the unopened
        // ones of the starting zone.
        if (sector->ZoneIdx() == a_zoneIndex)
            sector->Lock();
    }
}

const SkyMap::Sectors* SkyMap::SectorsOfZone(int a_zoneIndex) const {
    if (m_sectorsByZoneDictionary.contains(a_zoneIndex))
        return &m_sectorsByZoneDictionary.at(a_zoneIndex);

    Log::Error("No sectors in zone!");
    return nullptr;
}

// A zone that touches no opened country would offer no way in, so its first country is given away.
// Zones in the dictionary must hold at least one sector, as front() is read.
void SkyMap::CheckZoneForNeighbours(int a_zoneIndex) {
    const Sectors* zone = SectorsOfZone(a_zoneIndex);
    if (zone && std::ranges::none_of(*zone, &Sector::IsHaveOpenedNeighbours))
        GiveStartingPoint(*zone->front());
}

// Covers a zone where no star has a link. If its first country is already owned, GiveStartingPoint
// only unlocks the first star again.
void SkyMap::ValidateZoneForConnections(int a_zoneIndex) {
    const Sectors* zone = SectorsOfZone(a_zoneIndex);
    if (zone &&
        std::ranges::none_of(*zone, [](const auto& a_sector) { return a_sector->GetConnectedStarsCount() > 0; }))
        GiveStartingPoint(*zone->front());
}

void SkyMap::GiveStartingPoint(Sector& a_sector) {
    AddSectorToUser(a_sector);
    a_sector.UnlockFirstStar();
}

void SkyMap::OnSectorAllConnected(Sector& a_sector) {
    ++CompletedSectorsAmount;
    e_onSectorAllConnected.Raise(a_sector);
    if (!m_skyState->isCompleted && !GameInstance::IsEvent())
        TryShowContinentComplete();
}

void SkyMap::TryShowContinentComplete() {
    if (CalculateProgressPercent() < Configs::I().NextRegionOpenedPrecent)
        return;

    // Set before saving, so that the stored state carries it and OnSectorAllConnected does not
    // announce the continent again.
    m_skyState->isCompleted = true;
    GameInstance::Save();
    GameController::I().gameUI->ShowContinentComplete();
}

// Measured against all countries of the map, owned or not: 3 complete out of 8 give 37.5. The map
// must have at least one, or the division yields NaN.
float SkyMap::CalculateProgressPercent() const {
    const auto complete = std::ranges::count_if(m_allSectors, &Sector::AreAllStarsConnected);
    return 100.f * static_cast<float>(complete) / static_cast<float>(m_allSectors.size());
}

// Stars without a link have no production and are left out. The pointers are borrowed from the
// stars, so use them at once and do not store them.
std::vector<Production*> SkyMap::Productions() const {
    std::vector<Production*> productions;
    for (const Ref<Sector>& sector : m_openSectors) {
        for (const Ref<Star>& star : sector->AllStars()) {
            if (star->production)
                productions.push_back(star->production.Get());
        }
    }
    return productions;
}

BigInt SkyMap::GetOfflineBonus(double a_deltaTime, int* o_stars) const {
    const std::vector<Production*> productions = Productions();
    if (o_stars)
        *o_stars = std::ssize(productions);

    // Truncating first keeps a part of a second from being rounded up: 59.9 pays for 59 seconds,
    // not 60.
    const int seconds = Orlix::RoundToInt(std::trunc(a_deltaTime));
    BigInt sum;
    for (const Production* production : productions)
        sum += production->GetMoneyByTime(seconds);
    return sum;
}

void SkyMap::OnBoostUsed(int a_boostProdCoeff) {
    for (Production* production : Productions())
        production->OnBoostUpdate(a_boostProdCoeff);
}

void SkyMap::OnSpeedBoostUsed(int a_speedBoostCoeff) {
    for (Production* production : Productions())
        production->OnSpeedBoostUpdate(a_speedBoostCoeff);
}

}  // namespace Nerin
