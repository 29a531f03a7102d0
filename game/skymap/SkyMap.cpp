// Loading and saving the map, and its extent. What can be bought and earned is in SkyMapProgress.cpp.

#include "game/skymap/SkyMap.h"

#include <algorithm>

#include "game/flow/NerinExtra.h"
#include "game/flow/SaveControl.h"
#include "game/skymap/Star.h"
#include "platform/Collider.h"
#include "platform/SceneObject.h"

namespace Nerin {

void SkyMap::Init(SkySave& a_userSaveData) {
    m_skyState = &a_userSaveData;
    for (Sector* sector : Object().GetAllInChildren<Sector>())
        m_allSectors.emplace_back(sector);

    const bool bStarted = !m_skyState->userSectors.empty();
    LoadOwnedSectors();
    for (const Ref<Sector>& sector : m_allSectors) {
        sector->BeginPlay(m_colors, m_skyState->zonesBought, bStarted);
        m_sectorsByZoneDictionary[sector->ZoneIdx()].push_back(sector);
        if (sector->IsOwned())
            m_openSectors.push_back(sector);
    }
    if (bStarted) {
        SetZonesAndLocks();
        RestoreStartingStars();
    }
    DetectBorders();
    SetBoxColliderSize();

    for (const Ref<Sector>& sector : m_openSectors) {
        sector->WatchForCompletion();
        if (sector->AreAllStarsConnected())
            ++CompletedSectorsAmount;
    }
}

void SkyMap::LoadOwnedSectors() {
    Sectors owned;
    for (const auto& data : m_skyState->userSectors) {
        owned.push_back(m_allSectors.at(data->childIdx));
        owned.back()->InitUserData(data);
    }
    // Links cross borders, so they wait until every country has its stars.
    for (const Ref<Sector>& sector : owned) {
        for (const Ref<Star>& star : sector->AllStars())
            star->Init(owned);
    }
}

// A star that was given as a starting point is not saved as such, so the player is given somewhere to start again.
void SkyMap::RestoreStartingStars() {
    Sector& firstCountry = *m_allSectors[m_skyState->userSectors.front()->childIdx];
    if (m_skyState->userSectors.size() == 1) {
        firstCountry.UnlockFirstStar();
        return;
    }

    for (const auto& [zone, sectors] : m_sectorsByZoneDictionary) {
        if (m_skyState->HasZone(zone))
            ValidateZoneForConnections(zone);
    }
    // Links cost twice as much with each country, so a player with no income yet may afford only those of the first.
    if (firstCountry.GetConnectedStarsCount() == 0)
        firstCountry.UnlockFirstStar();
}

void SkyMap::Save() {
    for (const Ref<Sector>& sector : m_openSectors) {
        for (const Ref<Star>& star : sector->AllStars()) {
            std::vector<StarSectorPair>& saved = star->Data().connectedStars;
            saved.clear();
            for (const Connection& link : star->Connections())
                saved.push_back(link.connectedStar->Data().Id());
        }
    }
    SaveControl::SaveMap(*m_skyState);
}

float SkyMap::SelectBorder(float a_position, float a_newPosition, bool a_more) {
    return a_more ? std::max(a_position, a_newPosition) : std::min(a_position, a_newPosition);
}

void SkyMap::DetectBorders() {
    for (const Ref<Sector>& sector : m_allSectors) {
        m_mapsLayers.emplace_back(sector->Object());
        const Vec3 position = sector->Object().Position();
        m_leftBorder = std::min(m_leftBorder, position.x);
        m_topBorder = std::max(m_topBorder, position.y);
        m_rightBorder = std::max(m_rightBorder, position.x);
        m_bottomBorder = std::min(m_bottomBorder, position.y);
    }
    m_leftBorder += m_leftBorderDelta;
    m_topBorder += m_topBorderDelta;
    m_rightBorder += m_rightBorderDelta;
    m_bottomBorder += m_bottomBorderDelta;
}

void SkyMap::SetBoxColliderSize() {
    const Vec2 panRange(m_rightBorder - m_leftBorder, m_topBorder - m_bottomBorder);
    BoxCollider& box = Object().Require<BoxCollider>();
    box.SetOffset(NerinExtra::GetLocalCenter(m_mapsLayers));
    box.SetSize(panRange / Vec2(Object().LocalScale()) + m_boxSize);
}

}  // namespace Nerin
