/*
 * Takes a country from its locked look to a finished set of stars. A saved country gets its record
 * and stars through InitUserData, and BeginPlay then makes a fresh record for a country that has
 * none. Owning a country means no more than its having stars, so CreateStars is the step that
 * changes hands. Create does this during play and also hooks the stars' connected events, which
 * lead to the single completion report.
 */
#include "game/skymap/Sector.h"

#include <algorithm>

#include "game/flow/Configs.h"
#include "game/flow/GameController.h"
#include "game/flow/GameInstance.h"
#include "game/skymap/Star.h"
#include "game/skymap/StarVisual.h"
#include "game/skymap/UnlockSectorCanvas.h"
#include "platform/Assets.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "platform/Tween.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "toolkit/data/TheObjectPool.h"

namespace Nerin {
namespace {

// The least and the most seconds for which a new star waits, and in which it then pops in.
constexpr Vec2 kStarPopDelay{0.3f, 0.6f};
constexpr Vec2 kStarPopSeconds{0.2f, 0.5f};
constexpr float kOpeningColorSeconds = 0.5f;

}  // namespace

void Sector::OnCreate() {
    m_renderer = Object().Require<Renderer>();
}

int Sector::ZoneIdx() const {
    return m_data->zoneIdx;
}

bool Sector::IsHaveOpenedNeighbours() const {
    return std::ranges::any_of(m_neighbours, &Sector::IsOwned);
}

Vec3 Sector::GetCenterPosition() const {
    return m_lock ? m_lock->Position() : Object().Position();
}

Star& Sector::GetStar(int a_index) const {
    return *m_stars.at(a_index);
}

int Sector::GetConnectedStarsCount() const {
    return static_cast<int>(std::ranges::count_if(m_stars, &Star::IsConnected));
}

bool Sector::AreAllStarsConnected() const {
    // all_of is true for an empty list, so without the ownership test a country with no stars
    // would count as complete.
    return IsOwned() && std::ranges::all_of(m_stars, &Star::IsConnected);
}

void Sector::InitUserData(std::shared_ptr<SectorData> a_data) {
    m_data = std::move(a_data);
    CreateStars();
    SetOpenedColor();
}

void Sector::BeginPlay(const SectorColors& a_colors, const std::vector<int>& a_zonesBought, bool a_notFirstOpen) {
    m_colors = a_colors;
    if (!m_data)
        InitNonUserSector(a_zonesBought, a_notFirstOpen);
}

void Sector::InitNonUserSector(const std::vector<int>& a_zonesBought, bool a_notFirstOpen) {
    m_data = std::make_shared<SectorData>();
    // The configuration is found by the object's place among its siblings, so reordering the
    // children would give countries each other's data.
    m_data->SetData(Configs::GetSectorDataConfig(Object().SiblingIndex()).value());
    SetLockState(a_zonesBought);
    // On a first start this paints over the colour that SetLockState has just chosen. The lock
    // marker and m_canUnlock stay as it set them.
    if (!a_notFirstOpen)
        SetOpenedColor();
}

void Sector::SetLockState(const std::vector<int>& a_zonesBought) {
    if (std::ranges::count(a_zonesBought, ZoneIdx()) > 0)
        Lock();
    else
        LockWholeZone();
}

void Sector::Lock() {
    m_renderer->m_color = m_colors.locked;
    m_lock->SetActive(true);
    m_canUnlock = true;
}

void Sector::LockWholeZone() {
    m_renderer->m_color = m_colors.zoneNotBought;
    m_lock->SetActive(false);
    m_canUnlock = false;
}

Task Sector::SetCanBeUnlocked(bool a_canBeUnlocked) {
    if (IsOwned())
        co_return;

    m_lock->SetActive(!a_canBeUnlocked);
    // The load takes time, and a second call during it would find no tag yet and create another
    // one.
    if (m_isCanvasCreating)
        co_return;

    if (!m_unlockSectorCanvas) {
        m_isCanvasCreating = true;
        const Ref<SceneObject> tag =
            co_await Assets::Instantiate(*this, Constants::AssetAddresses::UNLOCK_SECTOR_CANVAS, &Object());
        m_isCanvasCreating = false;
        tag->SetLocalPosition(m_lock->LocalPosition());
        m_unlockSectorCanvas = tag->Require<UnlockSectorCanvas>();
        if (IsOwned())  // It was given away while its tag, which starts hidden, was loading.
            co_return;
    }

    if (a_canBeUnlocked)
        m_unlockSectorCanvas->Show(*this);
    else
        m_unlockSectorCanvas->Hide();
    m_renderer->m_color = a_canBeUnlocked ? m_colors.purchasable : m_colors.locked;
}

void Sector::Create(int a_userSectorsCount) {
    // The count includes this country and the stored place starts from zero, so the fifth country
    // to be owned gets 4.
    m_data->levelByOpened = a_userSectorsCount - 1;
    m_renderer->m_color = m_colors.justOpened;
    if (m_unlockSectorCanvas)
        m_unlockSectorCanvas->Hide();
    // The stars must exist before OpenNewSector, which hooks their events and animates them.
    CreateStars();
    OpenNewSector();
}

void Sector::CreateStars() {
    const SkyConfig& map = Configs::CurrentMap();
    const SectorDataConfig& config = map.GetSectorDataByChildIdx(Object().SiblingIndex());

    for (const std::shared_ptr<StarData>& data : m_data->stars) {
        const StarDataConfig& place = config.starDataConfigs.at(data->starID);
        // The object comes from a pool, so its parent, scale, place and name are all set afresh.
        const Ref<SceneObject> object = Orlix::TheObjectPool::Get(Constants::AssetAddresses::StarPrefab, true);
        object->SetParent(&Object());
        object->SetLocalScale(1);
        object->SetLocalPosition({place.positionX, place.positionY, 0});
        // The star is not in m_stars yet, so the size is its index: the first one becomes Star_0.
        object->SetName(fmt::format("Star_{}", m_stars.size()));

        Star& star = object->Require<Star>();
        star.visual->SetStartScale(map.starScale);
        m_stars.emplace_back(star);
        star.InitNewlyBought(*this, data);
    }
}

void Sector::OpenNewSector() {
    WatchForCompletion();
    for (const Ref<Star>& star : m_stars) {
        const float seconds = Random::Float(kStarPopSeconds.x, kStarPopSeconds.y);
        const float delay = Random::Float(kStarPopDelay.x, kStarPopDelay.y);
        // The scale drops to zero now because the tween waits 0.3 to 0.6 s before it starts. The
        // last star is at full size after 1.1 s at the latest.
        star->Object().SetLocalScale(0);
        TweenScale(star->Object(), 1, seconds).SetEase(EEase::OUT_BACK).SetDelay(delay);
    }
    // An older colour tween still running would write to the same colour as the new one.
    KillTweens(m_renderer);
    TweenColor(m_renderer, m_openedColor, kOpeningColorSeconds);
}

void Sector::UnlockFirstStar() {
    // The country must have its stars by now, since GetStar throws on an empty list.
    GetStar(0).ForceUnlock();
    m_lock->SetActive(false);
}

void Sector::WatchForCompletion() {
    // The exchange sets the flag and returns its old value, so a second call does not add the
    // handler twice. The first call must come after CreateStars, or it would use up the flag with
    // no star hooked.
    if (std::exchange(m_bWatching, true))
        return;

    m_bCompleted = AreAllStarsConnected();
    for (const Ref<Star>& star : m_stars)
        star->onStarConnectedEvent.Add(this, &Sector::OnNewConnectionCreated);
}

void Sector::OnNewConnectionCreated() {
    if (m_bCompleted || !AreAllStarsConnected())
        return;

    // Set before the steps below, so that a connected event raised from within them returns at the
    // test above.
    m_bCompleted = true;
    // The link comes before the reports, so that the game controller is handed a country that
    // already has it.
    LinkStartingStar();
    GameController::I().OnSectorAllConnected(*this);
    ReportToAnalytics(Constants::Analytics::AllConnected);
}

// Only links are saved, so a starting star without one would come back unconnected, and the country unfinished.
void Sector::LinkStartingStar() {
    Star& start = GetStar(0);
    // With a single star the search below would have an empty range, and its result could not be
    // dereferenced.
    if (!start.Connections().empty() || m_stars.size() < 2)
        return;

    const auto distance = [&](const Ref<Star>& a_star) { return glm::distance(a_star->Position(), start.Position()); };
    // The search begins at the second star because the first is at distance 0 from itself and
    // would win. With distances of 0, 3 and 2 the third star is chosen. One asterisk is for the
    // iterator, the other for the Ref.
    start.ConnectTo(**std::ranges::min_element(m_stars.begin() + 1, m_stars.end(), {}, distance));
}

void Sector::ReportToAnalytics(std::string_view a_eventName) const {
    TarvexAnalytics::AnalyticsManager::CustomEvent(a_eventName, {{"country", m_data->countryCode},
                                                                 {"level", m_data->levelByOpened},
                                                                 {"continent", GameInstance::GetCurrentGameMode()}});
}

void Sector::SetLockRenderer() {
    for (SceneObject* child : Object().Children()) {
        if (child->Name().find("Lock") != std::string::npos)
            m_lock = child;
    }
}

void Sector::SetOpenedColor() {
    m_renderer->m_color = m_openedColor;
}

void Sector::SetDefaultColor() {
    m_renderer->m_color = Color::White();
}

}  // namespace Nerin
