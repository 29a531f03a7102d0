/*
 * Takes the game from start-up into the game scene and from one map to another, and holds what
 * outlasts a scene: the chosen mode, the pause and the timers of saves and ad breaks. The game
 * scene loads once both the loading screen and the texts have reported. From then on the user and
 * the map are saved periodically and when focus is lost. A change of map has a fixed order: save
 * under the old mode, set the new one, then reload, because GameController saves nothing once the
 * modes differ. Ads other than banners stop the clock, and their end restarts the wait for the
 * next break.
 */
#include "game/flow/GameInstance.h"

#include <utility>

#include "game/events/EventsController.h"
#include "game/flow/GameController.h"
#include "game/flow/LoadingGameMode.h"
#include "game/flow/NerinExtra.h"
#include "game/flow/User.h"
#include "game/screens/GameUI.h"
#include "game/screens/VibroController.h"
#include "game/skymap/SkyMap.h"
#include "platform/Device.h"
#include "platform/Display.h"
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "sdk/memory/DeviceAdsRamController.h"
#include "toolkit/core/Persistence.h"
#include "toolkit/data/Audio.h"
#include "toolkit/data/Locale.h"
#include "toolkit/ui/GameNotificationsManager.h"
#include "toolkit/ui/UILoaderBetween.h"
#include "toolkit/ui/UIPopUps.h"

namespace Nerin {

using Tarvex::AdsManager;
using Tarvex::EAdType;

namespace {

constexpr float kToastSeconds = 1.2f;
constexpr float kAdBreakPollSeconds = 1;
/// How soon a periodic save that was put off is tried again.
constexpr float kPutOffSaveSeconds = 1;

// Titles and descriptions alternate in one flat list, so a new notification has to add both, in
// that order. The texts are looked up here and now, which is why this is called only once the
// locale is ready.
std::vector<std::string> NotificationTexts() {
    using namespace Constants::SIDS;
    std::vector<std::string> texts;
    for (const char* sid :
         {LOCAL_NOTIF_DAY_1_TITLE, LOCAL_NOTIF_DAY_1_DESC, LOCAL_NOTIF_DAY_2_TITLE, LOCAL_NOTIF_DAY_2_DESC,
          LOCAL_NOTIF_DAY_3_TITLE, LOCAL_NOTIF_DAY_3_DESC, LOCAL_NOTIF_DAY_7_TITLE, LOCAL_NOTIF_DAY_7_DESC,
          LOCAL_NOTIF_2HOURS_TITLE, LOCAL_NOTIF_2HOURS_DESC})
        texts.push_back(Orlix::Locale::GetText(sid));
    return texts;
}

}  // namespace

EGameMode GameInstance::Mode() {
    return Exist() ? I().CurrentGameMode : EGameMode::NONE;
}

bool GameInstance::JustLaunched() {
    return Exist() && I().m_justLaunched;
}

// Booting

void GameInstance::BeginPlay() {
    if (LoadingGameMode* screen = Scenes::Find<LoadingGameMode>()) {
        // The handler is added before LoadPlease, so a result that is raised at once is not
        // missed.
        screen->EventOnLoadingResult.Add(this, &GameInstance::OnLoadingComplete);
        screen->LoadPlease();
    }

    MyLocale = Object().GetInChildren<Orlix::Locale>();
    if (MyLocale)
        MyLocale->Init(Bind(this, &GameInstance::LocaleOnOnInitDone), Orlix::Constants::ELang::NONE);

    if (AdsManager::Exist()) {
        AdsManager::e_onAdStarted->Add(this, &GameInstance::OnAdStarted);
        AdsManager::e_onAdShown->Add(this, &GameInstance::OnAdFinished);
        AdsManager::e_onAdDisplayError->Add(this, &GameInstance::OnAdError);
    }
    m_periodicSaveRoutine = PeriodicSaveRoutine();
}

void GameInstance::LocaleOnOnInitDone() {
    m_localeLoaded = true;
    SetDefaultMusicSoundAndHapticValues();

    m_notifications = Object().Get<Orlix::GameNotificationsManager>();
    if (m_notifications)
        m_notifications->Initialize(Constants::SIDS::LOCAL_NOTIF_KEY, NotificationTexts());
}

void GameInstance::SetDefaultMusicSoundAndHapticValues() {
    using namespace Constants::SaveKeys;
    constexpr int kUnset = -1;
    for (const char* key : {TOGGLE_SFX, TOGGLE_MUSIC, TOGGLE_HAPTIC}) {
        // A key that was never stored reads back as -1 and is switched on. A 0 that the player
        // chose differs from it and is kept.
        if (Orlix::Persistence::GetEncrypted(key, kUnset) == kUnset)
            Orlix::Persistence::SaveEncrypted(key, 1);
    }
}

void GameInstance::OnLoadingComplete(LoadingGameMode& a_screen) {
    // Removed at the first result, so that a further one cannot load the game scene a second time.
    a_screen.EventOnLoadingResult.Remove(this, &GameInstance::OnLoadingComplete);
    Service<Display>().SetNeverSleep(true);
    FinishLoadingRoutine();
}

Task GameInstance::FinishLoadingRoutine() {
    // The loading screen and the locale may finish in either order. This waits frame by frame for
    // the locale if it is the later one.
    while (!m_localeLoaded)
        co_await NextFrame();
    Scenes::Load(Constants::Scenes::GAME);
}

// Saving and switching maps

void GameInstance::OnFocus(bool a_bFocused) {
    // A mobile system may end an app in the background without another call, so losing focus may
    // be the last chance to save.
    if (!a_bFocused)
        Save();
}

void GameInstance::Save() {
    if (!GameController::Exist() || GameController::I().User().uData.IsNew())
        return;

    // The progress has to be refreshed before the user is saved, or the stored percentage would
    // lag one save behind the map.
    if (Exist())
        I().TryUpdateContinent();
    GameController::I().User().Save();
    // SaveGame has its own checks. The user's data is therefore stored even at times when the map
    // must not be.
    GameController::I().SaveGame();
}

Routine GameInstance::PeriodicSaveRoutine() {
    for (;;) {
        co_await Seconds(kSecondsBetweenSaves);
        // A save that falls due while no map is in play is put off and not dropped: it is tried
        // every second, and the full wait starts again only after it.
        while (!IsPlayingAMap())
            co_await Seconds(kPutOffSaveSeconds);
        Save();
    }
}

bool GameInstance::IsPlayingAMap() {
    return GameController::Exist() && GameController::I().IsSkyMapInitialized() && !GameController::I().IsBeingLeft();
}

void GameInstance::TryUpdateContinent() const {
    // Events stay out of continentsData. IsNeedToOpenNewContinent wants every entry complete, so
    // an unfinished event would keep the next continent closed.
    if (!GameController::Exist() || IsEventMode(CurrentGameMode))
        return;

    const GameController& controller = GameController::I();
    // After a switch CurrentGameMode already names the new map while SkyMap is still the old one,
    // whose progress would then be entered under the wrong continent.
    if (controller.SkyMap && !controller.IsBeingLeft())
        controller.User().uData.continentsData[CurrentGameMode] = controller.SkyMap->CalculateProgressPercent();
}

void GameInstance::SwitchGameMode(EGameMode a_mode) {
    // Has to come before the mode changes. Afterwards IsBeingLeft is true, and both the map and
    // its progress would be left out.
    Save();
    CurrentGameMode = a_mode;
}

void GameInstance::ReloadScene() {
    m_justLaunched = false;
    User& user = GameController::I().User();
    // The next scene's GameController takes its mode from continentCode, so the choice has to be
    // in the user's data, and stored, before the scene loads.
    user.uData.continentCode = CurrentGameMode;
    user.Save();
    Scenes::Load(Constants::Scenes::GAME);
}

void GameInstance::CloseEvent() {
    const EGameMode continent = NerinExtra::GetNonEventMode(GameController::I().User().uData.continentByOpenIdx);
    if (continent == EGameMode::NONE) {
        Log::Error("No non-event mode!");
        return;
    }

    // The fade runs on game time, so a time-out before it or in the middle of it would hold it up for good.
    GameController::I().eventsController->StopCountdown();
    PauseGame(false);
    // The switch waits for the loader's callback, which runs after this function has returned. The
    // continent is therefore captured by value.
    Orlix::UILoaderBetween::Show(Unowned([continent] {
        I().SwitchGameMode(continent);
        I().ReloadScene();
    }));
}

// Services for the screens

void GameInstance::PauseGame(bool a_bPause) {
    // Remembered apart from the time scale, so that PauseForAd can tell a pause of the game's own
    // from that of an ad.
    I().m_bPaused = a_bPause;
    Time::SetScale(a_bPause ? 0 : 1);
}

void GameInstance::ShowInfoPanel(const std::string& a_sid) {
    if (GameController::Exist())
        GameController::I().gameUI->InfoPanels->ShowInfoPanel(a_sid, kToastSeconds);
}

void GameInstance::HapticPositiveLight() {
    if (VibroController::VibroOnOff() != 0)
        Service<Device>().PlayLightImpact();
}

// Ads

bool GameInstance::ShowRewardedWithSubstitution(Ref<SceneObject> a_instigator, Callback<bool> a_callback,
                                                const std::string& a_placement) {
    // The conditions are tried in turn, and if one fails the player is shown a message here, so a
    // caller that gets false need not add its own.
    if (Sarnet::DeviceAdsRamController::HaveEnoughRamForAd(EAdType::REWARDED) && AdsManager::Exist() &&
        AdsManager::ShowRewardedWithSubstitution(std::move(a_instigator), std::move(a_callback), a_placement))
        return true;

    ShowInfoPanel(Constants::SIDS::NO_ADS);
    return false;
}

void GameInstance::PauseForAd(EAdType a_adType, bool a_bPause) const {
    // A banner is shown beside the running game, so it neither stops the clock nor mutes the
    // sound.
    if (a_adType == EAdType::BANNER)
        return;

    // When an ad ends over a paused game, a_bPause is false but m_bPaused is true, and the scale
    // stays 0 until PauseGame(false).
    Time::SetScale(a_bPause || m_bPaused ? 0 : 1);
    Orlix::Audio::TemporaryDisableSounds(a_bPause);
}

void GameInstance::OnAdStarted(const Tarvex::AdInfo& a_ad) {
    PauseForAd(a_ad.AdType, true);
}

void GameInstance::OnAdFinished(const Tarvex::AdInfo& a_ad) {
    PauseForAd(a_ad.AdType, false);
}

void GameInstance::OnAdError(const MediationAdInfo* /*a_info*/, const MediationError* /*a_error*/, EAdType a_adType,
                             const std::string& /*a_message*/) {
    // An ad that fails to display is treated like one that ended, or a pause set at its start
    // would remain.
    PauseForAd(a_adType, false);
}

void GameInstance::StartAds() {
    AdsManager::ToggleBanner(true);
    I().RestartAdBreakCoroutine(EAdType::INTER);

    // This runs at every start of a map, but the handlers may be added only once, as this object
    // outlasts the scenes. Without an AdsManager the flag is not touched, so a later start can
    // still add them.
    if (!AdsManager::Exist() || std::exchange(I().m_bAdsStarted, true))
        return;
    // The two events pass different arguments. The generic lambda forwards either set, and
    // overload resolution picks the matching RestartAdBreakCoroutine.
    const auto restart = [](const auto&... a_ending) { I().RestartAdBreakCoroutine(a_ending...); };
    AdsManager::e_onAdShown->Add(&I(), restart);
    AdsManager::e_onAdDisplayError->Add(&I(), restart);
}

void GameInstance::RestartAdBreakCoroutine(EAdType a_adType) {
    if (a_adType == EAdType::BANNER)
        return;

    // The old wait is stopped first, so that two never run side by side. Rewarded ads come through
    // here too, and so put off the next break.
    m_adBreakRoutine.Stop();
    m_adBreakRoutine = AdBreakCoroutine();
}

void GameInstance::RestartAdBreakCoroutine(const Tarvex::AdInfo& a_ad) {
    RestartAdBreakCoroutine(a_ad.AdType);
}

void GameInstance::RestartAdBreakCoroutine(const MediationAdInfo* /*a_info*/, const MediationError* /*a_error*/,
                                           EAdType a_adType, const std::string& /*a_message*/) {
    RestartAdBreakCoroutine(a_adType);
}

Routine GameInstance::AdBreakCoroutine() {
    co_await Seconds(AdsManager::GetCooldownBetweenInters());
    // After the cooldown it asks once a second until an ad is ready and the map can be
    // interrupted. It then raises the event once and ends; the next wait begins with the next
    // restart.
    while (!AdsManager::HasLoadedAd(EAdType::INTER, /*a_checkConditionsMet=*/true) || !HasLoadedMap())
        co_await Seconds(kAdBreakPollSeconds);
    onInterstitialCooldownElapsed.Raise();
}

bool GameInstance::HasLoadedMap() const {
    // SkyMap can be used here because IsSkyMapInitialized turns true only after the map has
    // loaded. A player with a single country gets no ad break yet.
    return GameController::Exist() && GameController::I().IsSkyMapInitialized() &&
           GameController::I().SkyMap->OpenSectors().size() > 1;
}

}  // namespace Nerin
