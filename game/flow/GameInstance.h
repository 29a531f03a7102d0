#pragma once

#include <string>

#include "game/flow/GameMode.h"
#include "platform/Event.h"
#include "platform/Task.h"
#include "sdk/ads/AdsManager.h"
#include "toolkit/core/AManager.h"

namespace Orlix {
class GameNotificationsManager;
class Locale;
}  // namespace Orlix

namespace Nerin {

class LoadingGameMode;

/// The one object that lives as long as the application. It boots the game, knows which map is played, saves
/// everything, pauses the game during ads and times the ads breaks.
/// While a map is played it saves everything every kSecondsBetweenSaves of game time, so that an end that nobody hears
/// of (a kill, a crash, a power cut) loses at most that much play and the time that a put-off save waits.
/// A map is never changed in place: call SwitchGameMode, then ReloadScene.
class GameInstance : public Orlix::AManager<GameInstance> {
public:
    using EGameMode = Nerin::EGameMode;

    /// Half the minute of play that an end may lose, so that a save put off by a scene switch still lands well within
    /// it. A save of the full map takes a few milliseconds of a frame, and a commit of that size twice a minute wears
    /// no disk.
    static constexpr double kSecondsBetweenSaves = 30;

    Ref<Orlix::Locale> MyLocale;
    /// NONE until the first game scene has started.
    EGameMode CurrentGameMode = EGameMode::NONE;
    /// An ads break may be offered. Raised once, and then not again until an ad has ended or a scene has started.
    Event<> onInterstitialCooldownElapsed;

    // These four are safe without an instance.
    static EGameMode Mode();
    static bool IsEvent() { return IsEventMode(Mode()); }
    /// The mode's name.
    static std::string GetCurrentGameMode() { return std::string(EnumName(Mode())); }
    /// No map has been switched to since the application started.
    static bool JustLaunched();

    /// Saves the profile, the map and its inventory.
    static void Save();
    /// A pause outlasts any ad that is shown during it.
    static void PauseGame(bool a_bPause);
    /// A toast of that text.
    static void ShowInfoPanel(const std::string& a_sid);
    /// Shows a rewarded ad, or an interstitial when none is loaded. When neither can be shown the player is told, the
    /// answer is false, and the callback is never called.
    static bool ShowRewardedWithSubstitution(Ref<SceneObject> a_instigator, Callback<bool> a_callback,
                                             const std::string& a_placement);
    /// A light haptic, if they are on, however recent the last.
    static void HapticPositiveLight();
    /// Leaves an event map for the continent opened last, paused or not.
    static void CloseEvent();
    /// Shows the banner and starts timing the ads break.
    static void StartAds();

    /// Saves the map being left.
    void SwitchGameMode(EGameMode a_mode);
    void ReloadScene();
    /// Notes the continent's progress in the profile.
    void TryUpdateContinent() const;
    /// The player owns more than one country of a running map.
    bool HasLoadedMap() const;
    /// A banner restarts nothing.
    void RestartAdBreakCoroutine(Tarvex::EAdType a_adType);
    // The same, for an ad that has ended and for one that could not be displayed.
    void RestartAdBreakCoroutine(const Tarvex::AdInfo& a_ad);
    void RestartAdBreakCoroutine(const MediationAdInfo* a_info, const MediationError* a_error, Tarvex::EAdType a_adType,
                                 const std::string& a_message);

protected:
    bool DontDOnLoad() const override { return true; }
    void OnFirstFrame() override { BeginPlay(); }
    void OnFocus(bool a_bFocused) override;

private:
    void BeginPlay();
    void LocaleOnOnInitDone();
    static void SetDefaultMusicSoundAndHapticValues();
    void OnLoadingComplete(LoadingGameMode& a_screen);
    Task FinishLoadingRoutine();

    void PauseForAd(Tarvex::EAdType a_adType, bool a_bPause) const;
    void OnAdStarted(const Tarvex::AdInfo& a_ad);
    void OnAdFinished(const Tarvex::AdInfo& a_ad);
    void OnAdError(const MediationAdInfo* a_info, const MediationError* a_error, Tarvex::EAdType a_adType,
                   const std::string& a_message);
    Routine AdBreakCoroutine();
    /// Game time stands still in the background and during an ad, and so does this.
    Routine PeriodicSaveRoutine();
    /// A map is up and is not being left.
    static bool IsPlayingAMap();

    Ref<Orlix::GameNotificationsManager> m_notifications;
    Routine m_adBreakRoutine;
    Routine m_periodicSaveRoutine;
    bool m_localeLoaded = false;
    bool m_justLaunched = true;
    bool m_bPaused = false;
    bool m_bAdsStarted = false;
};

}  // namespace Nerin
