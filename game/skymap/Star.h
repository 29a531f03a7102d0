#pragma once

#include <memory>
#include <vector>

#include "game/skymap/Connection.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace Nerin {

class DottedLine;
class Production;
class Sector;
class StarVisual;
struct SectorData;
struct StarData;

/// One star of an owned country, with its links and its level.
class Star : public Component {
public:
    Ref<DottedLine> dottedLine;
    Ref<StarVisual> visual;

    /// It gained a link. Of a bought link's two stars, the far one raises this first.
    Event<const Connection&> onStarConnectedEvent;
    /// Empty until its first link.
    Ref<Production> production;
    /// Links can be dragged from it: it has one, or it was given as a starting point.
    bool IsConnected = false;
    /// How far it is from the start of the drag being planned. The planner writes it to order its chain.
    float dist = 0;

    StarData& Data() const { return *m_starData; }
    const SectorData& SectorRecord() const { return *m_sectorData; }
    int Lvl() const;
    /// Its country's place in the order of opening, from 0.
    int SectorOpenedIdx() const;
    Vec3 Position() const;
    /// In the order built.
    const std::vector<Connection>& Connections() const { return m_connections; }
    bool HasConnection(const Star& a_anotherStar) const;

    void InitNewlyBought(const Sector& a_sector, std::shared_ptr<StarData> a_starData);
    /// Rebuilds its saved links to stars of those countries.
    void Init(const std::vector<Ref<Sector>>& a_userSectors);
    /// Makes it a starting point. That is not saved.
    void ForceUnlock();

    /// Pays for a link and builds it, or does nothing when the wallet is short. The two must not be linked yet.
    void PurchaseNewConnection(Star& a_starToConnect);
    /// Builds a link for nothing.
    Connection ConnectTo(Star& a_anotherStar);
    /// Sets the level, which the caller has paid for.
    void Upgrade(int a_lvl);

    /// Replays its look with a cheer. A new star also picks a face.
    void SetAsNew(bool a_new);
    void OnSuccessfulConnect() { SetAsNew(false); }

    void ActivateDottedLine(bool a_active);
    /// Shows a planned link to that star.
    void PointAt(Star& a_star);
    void PlanTo(Star& a_star) { PointAt(a_star); }

private:
    static Sector* GetSectorById(const std::vector<Ref<Sector>>& a_sectors, int a_sectorId);
    void CopyConnection(const Connection& a_connection);
    void OnLinkAdded();

    std::shared_ptr<StarData> m_starData;
    std::shared_ptr<SectorData> m_sectorData;
    std::vector<Connection> m_connections;
};

}  // namespace Nerin
