// Starting and saving a map. Its purchases and income are in GameControllerEconomy.cpp.

#include "game/flow/GameController.h"

#include <algorithm>

#include "game/events/EventsController.h"
#include "game/flow/Configs.h"
#include "game/flow/GameInstance.h"
#include "game/flow/NerinExtra.h"
#include "game/flow/SaveControl.h"
#include "game/flow/User.h"
#include "game/screens/GameUI.h"
#include "game/screens/LobbyUI.h"
#include "game/screens/TutorGame.h"
#include "game/screens/UISelectCountry.h"
#include "game/skymap/CameraController.h"
#include "game/skymap/InputControl.h"
#include "game/skymap/SkyMap.h"
#include "platform/Assets.h"
#include "toolkit/core/Saturating.h"
#include "toolkit/ui/RateUsController.h"

namespace Nerin {
namespace {

/// On a dearer continent the starting money grows too, but by this share of what prices do.
constexpr float kSeedShare = 0.75f;
constexpr float kFirstCountryZoomSeconds = 1;

}  // namespace

// The enumerator's name is part of the path, so a mode and its map template have to be renamed
// together.
std::string GameController::MapAddress(EGameMode a_mode) {
    return fmt::format("Assets/_QMV/Prefabs/StarSky/Maps/{}_SkyMap.prefab", EnumName(a_mode));
}

void GameController::Init() {
    // Input stays off until ResumeStartedMap or OnFirstCountrySelected turns it on. Before LoadMap
    // is through there is no map to move over.
    inputControl->SetEnabled(false);
    gameUI->Object().SetActive(false);

    m_user = Object().Require<Nerin::User>();
    m_user->BeginPlay();
    m_isEvent = GameInstance::IsEvent();
    // In an event the coefficient keeps its initial 1, so neither prices nor the starting money
    // are scaled.
    if (!m_isEvent)
        SetDifficultyCoeffByContinent();
    // From here on m_mode remembers which map this controller runs. IsBeingLeft compares it with
    // the instance's mode, and the two differ only once another mode has been chosen.
    GameInstance::I().CurrentGameMode = m_mode = m_user->uData.continentCode;

    BeginPlay();
}

void GameController::SetDifficultyCoeffByContinent() {
    m_user->SetCurrentModeIndex();

    // An event map stays in the order when the game is closed on it and the day changes. It does not count.
    const std::vector<EGameMode>& order = m_user->uData.continentByOpenIdx;
    // Counts the continents that stand before the current one in the order. For an order of
    // continent, event, continent, with the last being played, the event is skipped and the count
    // is 1, so the line below asks for Fibonacci(2). A mode that is not in the order has all the
    // continents counted.
    const auto openedBefore = std::count_if(order.begin(), std::ranges::find(order, m_user->uData.continentCode),
                                            [](EGameMode a_mode) { return !IsEventMode(a_mode); });
    m_continentCoeff = NerinExtra::Fibonacci(static_cast<int>(openedBefore) + 1);
    Log::Info("Continent coefficient: {}", m_continentCoeff);
}

Task GameController::BeginPlay() {
    // This wait is also what lets Init return, so that everything below can reach the controller through I().
    co_await LoadMap(GameInstance::Mode());

    RateUsCTR = Object().Get<Orlix::RateUsController>();
    m_skySave = SaveControl::Load();
    m_skySave.Repair(Configs::CurrentMap());
    Inventory = SaveControl::LoadInv();
    const bool bStartSelected = !m_skySave.userSectors.empty();

    inputControl->CameraCTR().BeginPlay(bStartSelected);
    // Both percentages are worked out from the boost levels in Inventory, so these calls follow
    // LoadInv. They precede SkyMap->Init so that BoostCoeffs already answers for this map while it
    // is being set up.
    SetProductionCoeff();
    SetSpeedCoeff();
    SkyMap->Init(m_skySave);
    // The wallet has to be filled before gameUI->BeginPlay, which is handed its SOFT entry.
    OpenWallet();
    eventsController->BeginPlay();

    gameUI->BeginPlay(BNums.Get(Constants::Inventory::UID_SOFT));
    if (bStartSelected)
        ResumeStartedMap();
    else
        gameUI->m_selectCountryUI->BeginPlay();

    GameInstance::StartAds();
    // Refreshes this continent's entry in continentsData, which UpdateContinentMarker reads below.
    // It needs SkyMap, and so has to come after LoadMap.
    GameInstance::I().TryUpdateContinent();
    CheckForSavedBoosts();
    UpdateContinentMarker();
}

Task GameController::LoadMap(EGameMode a_mode) {
    const Ref<SceneObject> map = co_await Assets::Instantiate(*this, MapAddress(a_mode));
    map->SetParent(&Object());
    SkyMap = map->Require<Nerin::SkyMap>();
    inputControl->SetMap(*SkyMap);
}

void GameController::OpenWallet() {
    // The seed is changed in place, so it grows again at every start that uses it.
    int& seed = Inventory.Get(Constants::Inventory::TYPE_RESOURCE, Constants::Inventory::UID_SOFT)->amount;
    BigInt& saved = m_skySave.softNum.amount;
    // Without a link there is no income, so a player who spent the seed on countries could never go on.
    const bool bStranded = !m_skySave.HasLinks() && saved < seed;

    // The seed replaces the saved money in three cases: nothing is left, the map has hardly been
    // started, or the player is stranded. Otherwise the saved amount stands.
    if (saved <= 0 || LastSavedAmountIsLessThanNewConfig() || bStranded) {
        // With a coefficient of 3 and a seed of 100 the product is 300, and the player starts with
        // 225. It is formed in 64 bits, as it may not fit an int. A coefficient of 1 skips this,
        // or the first continents would get only three quarters of their seed.
        if (m_continentCoeff > 1)
            seed = Orlix::FloorToInt(static_cast<float>(int64_t{m_continentCoeff} * seed) * kSeedShare);
        // saved refers into m_skySave.softNum, so this also changes the amount that is put into
        // the wallet below.
        saved = seed;
    }
    BNums.Add(m_skySave.softNum);
}

// Judges by progress and compares no amounts. With at most one country and no link, the map counts
// as not yet begun, and OpenWallet gives it the seed of the current balance whatever the save
// held.
bool GameController::LastSavedAmountIsLessThanNewConfig() const {
    return m_skySave.userSectors.size() <= 1 && !m_skySave.HasLinks();
}

void GameController::ResumeStartedMap() {
    gameUI->m_lobbyUI->Appear();
    inputControl->SetEnabled(true);
    // back() needs at least one open country. BeginPlay comes here only when the save lists some,
    // and after SkyMap->Init has been given that save.
    inputControl->MoveSwiftlyTo(SkyMap->OpenSectors().back()->GetCenterPosition(), /*a_bSnap=*/true);
    m_skyMapInitialized = true;
    ResumeTutorial();
}

void GameController::ResumeTutorial() {
    // The stored number is cast as it is, so the values of TUTOR_STEP are part of the user's data.
    // Reordering them would make a stored step mean another one.
    TryShowTutorForStep(static_cast<TUTOR_STEP>(m_user->uData.tutorStep), nullptr);
}

void GameController::OnFirstCountrySelected(Sector& a_sector) {
    SkyMap->OnFirstSectorSelected(a_sector);
    gameUI->m_lobbyUI->Appear();
    // From here on SaveGame no longer turns back at once, so the map has to know its first country
    // by now.
    m_skyMapInitialized = true;
    ResumeTutorial();
    m_user->SetCurrentModeIndex();
    inputControl->CameraCTR().SlowCameraZoom(kFirstCountryZoomSeconds, /*a_bZoomIn=*/true);
    inputControl->SetEnabled(true);
}

bool GameController::IsBeingLeft() const {
    return GameInstance::Mode() != m_mode;
}

void GameController::SaveGame() {
    // SwitchGameMode saves before it changes the mode for this reason: afterwards this check holds
    // back every save of the old map.
    if (!m_skyMapInitialized || IsBeingLeft())
        return;

    SkyMap->Save();
    SaveControl::SaveInv(Inventory);
}

bool GameController::IsNeedToOpenNewContinent() const {
    const auto& progress = m_user->uData.continentsData;
    const size_t maps = Enumerators<EGameMode>().size() - 1;
    // all_of is true for an empty range, hence the separate check for empty progress. With a
    // threshold of 80, entries of 80 and 95 open the next continent, while 79 and 95 do not.
    return !progress.empty() && progress.size() < maps && std::ranges::all_of(progress, [](const auto& a_entry) {
        return a_entry.second >= Configs::I().NextRegionOpenedPrecent;
    });
}

void GameController::UpdateContinentMarker() {
    gameUI->UpdateNotification(IsNeedToOpenNewContinent());
}

void GameController::DeleteMyElapsedEventData(const EventData& a_event) {
    m_user->DeleteMyElapsedEventData(&a_event);
    // The mode comes from the event and not from the map being played, so an event's save can be
    // reset while a continent is open.
    SaveControl::ResetMapSave(a_event.mode);
    m_user->ValidateBestTime(&a_event);
}

void GameController::EventFinished(const EventData& a_event) {
    gameUI->ShowEventOverPanel(a_event, a_event.userTimeLeft);
    eventsController->OnEventCompleteSuccess();
}

void GameController::MoveSwiftlyTo(Vec3 a_position, bool a_bSnap) {
    inputControl->MoveSwiftlyTo(a_position, a_bSnap);
}

void GameController::TryShowTutorForStep(TUTOR_STEP a_step, Ref<SceneObject> a_track) {
    if (m_tutorial)
        m_tutorial->SetStep(a_step, std::move(a_track));
}

void GameController::OnUpgradeCanvasShown(UpgradeCanvas& a_canvas) {
    if (m_tutorial)
        m_tutorial->OnUpgradeCanvasShown(&a_canvas);
}

void GameController::OnUpgradeClosed() {
    if (m_tutorial)
        m_tutorial->OnUpgradeCanvasShown(nullptr);
}

void GameController::EndPlay() {
    // m_user is empty until Init has run, so an end that comes earlier has to skip it.
    if (m_user)
        m_user->EndPlay();
    if (gameUI)
        gameUI->EndPlay();
}

}  // namespace Nerin
