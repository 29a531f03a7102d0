#pragma once

#include <vector>

#include "game/skymap/Sector.h"
#include "platform/BigInt.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/OrderedMap.h"
#include "platform/Task.h"

namespace Nerin {

class Production;
class UnlockZoneCanvas;
struct SkySave;

/// The root of one continent's map. It rebuilds the map from its save and writes it back, and decides which countries
/// are on offer. Payment is the game controller's business.
/// Its object carries the box on which the map takes the pointer, and its first children are the countries, in the
/// order of their child indices.
class SkyMap : public Component {
public:
    using Sectors = std::vector<Ref<Sector>>;

    /// A country has had its last star connected.
    Event<Sector&> e_onSectorAllConnected;
    SectorColors m_colors;
    /// The pan limits in world units. Init widens them to take in every country, then adds the deltas.
    float m_leftBorder = 0, m_topBorder = 0, m_rightBorder = 0, m_bottomBorder = 0;
    float m_leftBorderDelta = 0, m_topBorderDelta = 0, m_rightBorderDelta = 0, m_bottomBorderDelta = 0;
    /// How much larger than the pan limits the pointer's box is, in the map's own units.
    Vec2 m_boxSize{0};
    /// The countries whose stars are all connected.
    int CompletedSectorsAmount = 0;

    /// Once. The record must fit the map and outlive it: from here on the map changes it in place.
    /// The price tags arrive in later frames.
    void Init(SkySave& a_userSaveData);
    /// Copies the links into the record, and stores it.
    void Save();

    /// By child index.
    const Sectors& AllSectors() const { return m_allSectors; }
    /// The owned countries: those of the save by child index, then those acquired since.
    const Sectors& OpenSectors() const { return m_openSectors; }
    /// The countries on offer: unowned, in a bought zone and next to an owned one.
    const Sectors& NeighbourSectors() const { return m_neighbourSectors; }
    /// The first of them, or null.
    Sector* SectorThatCanBeOpened() const;

    float LeftBorder() const { return m_leftBorder; }
    float TopBorder() const { return m_topBorder; }
    float RightBorder() const { return m_rightBorder; }
    float BottomBorder() const { return m_bottomBorder; }

    /// Gives the player that country, its zone and its first star.
    void OnFirstSectorSelected(Sector& a_sector);
    void UnlockSector(Sector& a_sector);

    // The steps of buying a zone.
    void DeleteZoneFromList(int a_zoneIndex);
    /// A zone that borders nothing owned gives its first country for free.
    void CheckZoneForNeighbours(int a_zoneIndex);
    void NeighbourSectorsDetect();
    void SetSectorForPurchase(bool a_canBeBought);

    /// Counts the country, and may complete the continent.
    void OnSectorAllConnected(Sector& a_sector);
    /// The share of all countries that are complete, from 0 to 100.
    float CalculateProgressPercent() const;

    /// One delivery of every producing star for each whole second. o_stars is how many stars produce.
    BigInt GetOfflineBonus(double a_deltaTime, int* o_stars = nullptr) const;
    void OnBoostUsed(int a_boostProdCoeff);
    void OnSpeedBoostUsed(int a_speedBoostCoeff);

    /// The larger of the two when a_more is set, else the smaller.
    static float SelectBorder(float a_position, float a_newPosition, bool a_more);

private:
    void LoadOwnedSectors();
    void RestoreStartingStars();
    void DetectBorders();
    void SetBoxColliderSize();

    void AddSectorToUser(Sector& a_sector);
    void SetZonesAndLocks();
    Task PlaceUnlockZoneUI();
    const Sectors* SectorsOfZone(int a_zoneIndex) const;
    void ValidateZoneForConnections(int a_zoneIndex);
    void GiveStartingPoint(Sector& a_sector);
    /// True when the country is not in the list.
    static bool DetectDuplicate(const Sector& a_sector, const Sectors& a_sectors);

    void TryShowContinentComplete();
    std::vector<Production*> Productions() const;

    Sectors m_allSectors;
    Sectors m_openSectors;
    Sectors m_neighbourSectors;
    OrderedMap<int, Sectors> m_sectorsByZoneDictionary;
    std::vector<Ref<UnlockZoneCanvas>> m_unlockedZonesCanvases;
    SkySave* m_skyState = nullptr;
    std::vector<Ref<SceneObject>> m_mapsLayers;
};

}  // namespace Nerin
