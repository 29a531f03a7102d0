#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Task.h"

class Renderer;

namespace Nerin {

class Star;
class UnlockSectorCanvas;
struct SectorData;

/// The colours of a country that the player does not own, or has only just got.
struct SectorColors {
    Color zoneNotBought, locked, purchasable, justOpened;
};

/// One country of the map. It shows its state, keeps its price tag, makes its stars when it is opened, and reports,
/// once, when they are all connected. The map decides when each of these happens.
class Sector : public Component {
public:
    /// Authored hidden. It marks the country's centre, where the price tag stands too.
    Ref<SceneObject> m_lock;
    Color m_openedColor = Color::White();
    std::vector<Ref<Sector>> m_neighbours;

    /// Empty until a frame or so after the country first went on offer.
    Ref<UnlockSectorCanvas> m_unlockSectorCanvas;

    /// The record in the map's save when it is owned, and otherwise a fresh one. Null before the map has started.
    const std::shared_ptr<SectorData>& Data() const { return m_data; }
    int ZoneIdx() const;
    /// Its zone is bought.
    bool CanUnlock() const { return m_canUnlock; }
    bool IsOwned() const { return !m_stars.empty(); }
    bool IsHaveOpenedNeighbours() const;
    Vec3 GetCenterPosition() const;

    /// By index. Only an owned country has any.
    const std::vector<Ref<Star>>& AllStars() const { return m_stars; }
    Star& GetStar(int a_index) const;
    int GetConnectedStarsCount() const;
    /// False for a country without stars.
    bool AreAllStarsConnected() const;

    /// Loads an owned country, before BeginPlay.
    void InitUserData(std::shared_ptr<SectorData> a_data);
    /// a_notFirstOpen: the map has an owned country. Until it has, every country shows its own colour.
    void BeginPlay(const SectorColors& a_colors, const std::vector<int>& a_zonesBought, bool a_notFirstOpen);
    /// Has the country report when its last star is connected. One that is complete already never reports.
    void WatchForCompletion();

    /// In a bought zone, but not on offer.
    void Lock();
    /// In a zone that is not bought.
    void LockWholeZone();
    /// Puts it on offer, or takes it off. Does nothing to an owned country.
    Task SetCanBeUnlocked(bool a_canBeUnlocked);
    void SetAsNext() { SetCanBeUnlocked(true); }
    /// Opens it during play, as the last of that many owned countries.
    void Create(int a_userSectorsCount);
    /// Connects its first star without a link, so that links can be dragged from there.
    void UnlockFirstStar();

    /// Sends that event with the country, its place in the order of opening, and the map.
    void ReportToAnalytics(std::string_view a_eventName) const;

    /// Takes the last child whose name contains "Lock" for the lock marker.
    void SetLockRenderer();
    void SetOpenedColor();
    void SetDefaultColor();

private:
    void OnCreate() override;

    void InitNonUserSector(const std::vector<int>& a_zonesBought, bool a_notFirstOpen);
    void SetLockState(const std::vector<int>& a_zonesBought);
    void CreateStars();
    void OpenNewSector();
    void OnNewConnectionCreated();
    void LinkStartingStar();

    SectorColors m_colors;
    std::vector<Ref<Star>> m_stars;
    std::shared_ptr<SectorData> m_data;
    Ref<Renderer> m_renderer;
    bool m_canUnlock = false;
    bool m_isCanvasCreating = false;
    bool m_bWatching = false;
    bool m_bCompleted = false;
};

}  // namespace Nerin
