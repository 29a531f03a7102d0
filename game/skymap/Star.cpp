/*
 * Keeps a star's links and level and passes each change on to its earnings and its look. A link is
 * stored twice, once in each star, with the ends swapped and the same line and distance.
 * PurchaseNewConnection pays and then calls ConnectTo, which mirrors the link through
 * CopyConnection; both ends pass through OnLinkAdded, where the first link creates the production.
 * InitNewlyBought must come before anything that reads the level or the country.
 */
#include "game/skymap/Star.h"

#include <algorithm>

#include "game/flow/GameController.h"
#include "game/screens/VibroController.h"
#include "game/skymap/DottedLine.h"
#include "game/skymap/Production.h"
#include "game/skymap/Sector.h"
#include "game/skymap/StarVisual.h"
#include "toolkit/data/TheObjectPool.h"

namespace Nerin {

int Star::Lvl() const {
    return m_starData->lvl;
}

int Star::SectorOpenedIdx() const {
    return m_sectorData->levelByOpened;
}

Vec3 Star::Position() const {
    return Object().Position();
}

bool Star::HasConnection(const Star& a_anotherStar) const {
    return std::ranges::any_of(m_connections,
                               [&](const Connection& a_link) { return a_link.connectedStar == &a_anotherStar; });
}

void Star::InitNewlyBought(const Sector& a_sector, std::shared_ptr<StarData> a_starData) {
    m_starData = std::move(a_starData);
    m_sectorData = a_sector.Data();
    dottedLine->Offset2 = a_sector.Object().Scale().x;
    // Must follow both assignments, since the visual reads the level and the country code back
    // from this star.
    SetAsNew(true);
}

void Star::Init(const std::vector<Ref<Sector>>& a_userSectors) {
    for (const StarSectorPair far : m_starData->connectedStars) {
        const Sector* sector = GetSectorById(a_userSectors, far.sectorID);
        // The mirror copy may already be here: if A and B both list each other, A's Init builds
        // the link and B's finds it and skips it. Stars of countries not in the list are skipped
        // too.
        if (sector && !HasConnection(sector->GetStar(far.starID)))
            ConnectTo(sector->GetStar(far.starID));
    }
}

Sector* Star::GetSectorById(const std::vector<Ref<Sector>>& a_sectors, int a_sectorId) {
    const auto found = std::ranges::find_if(
        a_sectors, [a_sectorId](const Ref<Sector>& a_sector) { return a_sector->Data()->childIdx == a_sectorId; });
    return found == a_sectors.end() ? nullptr : found->Get();
}

// Creates no production, so a starting point earns nothing until its first link. The flag is set
// first because the visual reads it to choose the body.
void Star::ForceUnlock() {
    IsConnected = true;
    visual->ChangeState(true);
}

void Star::PurchaseNewConnection(Star& a_starToConnect) {
    if (GameController::I().PurchaseNewConnection(*this, a_starToConnect))
        onStarConnectedEvent.Raise(ConnectTo(a_starToConnect));
}

Connection Star::ConnectTo(Star& a_anotherStar) {
    const Ref<SceneObject> lineObject = Orlix::TheObjectPool::Get(Constants::Sky::Connection, false);
    ConnectionLine* line = lineObject ? lineObject->Get<ConnectionLine>() : nullptr;
    // Without a line object the link is still recorded and counts; it just has nothing drawn.
    if (line)
        line->AnimateConnection(*this, a_anotherStar);

    Connection connection{this, a_anotherStar, glm::distance(Position(), a_anotherStar.Position()), line};
    m_connections.push_back(connection);
    // Raises the far star's event before OnLinkAdded runs here, so a handler may find this star
    // without a production on its first link. This star's own event is left to
    // PurchaseNewConnection.
    a_anotherStar.CopyConnection(connection);
    OnLinkAdded();
    return connection;
}

void Star::CopyConnection(const Connection& a_connection) {
    const Connection reverse{this, a_connection.startStar, a_connection.distance, a_connection.line};
    m_connections.push_back(reverse);
    OnLinkAdded();
    onStarConnectedEvent.Raise(reverse);
}

void Star::OnLinkAdded() {
    if (production) {
        production->UpdateEarningAmount();
    } else {
        production = Object().Add<Production>();
        production->BeginPlay(*this);
    }

    if (!IsConnected) {
        IsConnected = true;
        visual->ChangeState(false);
    }
}

void Star::Upgrade(int a_lvl) {
    // The stored level is clamped, but a request outside 1 to kMaxLevel stops after that: 0 or -1
    // stores 0 and changes neither earnings nor look.
    m_starData->lvl = std::clamp(a_lvl, 0, StarData::kMaxLevel);
    if (a_lvl < 1 || a_lvl > StarData::kMaxLevel)
        return;

    VibroController::Vibrate();
    if (production)
        production->UpdateEarningAmount();
    visual->Upgrade(a_lvl, true);
}

void Star::SetAsNew(bool a_new) {
    visual->SetAsNew(a_new);
    visual->ChangeState(true);
}

void Star::ActivateDottedLine(bool a_active) {
    dottedLine->Object().SetActive(a_active);
}

void Star::PointAt(Star& a_star) {
    dottedLine->PointAt(a_star);
}

}  // namespace Nerin
