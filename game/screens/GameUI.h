#pragma once

#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Task.h"
#include "toolkit/data/BigNum.h"

class Button;

namespace Orlix {
class UIPopUps;
class UIPopupMessage;
}  // namespace Orlix

namespace Nerin {

class CostCanvas;
class LobbyUI;
class UIEventButton;
class UIEventTimer;
class UILeaderboard;
class UIContinentPanel;
class UIGalleryPanel;
class UIOflineIncomePanel;
class UIResView;
class UISelectCountry;
class UISettingsPanel;
class UISoftResView;
class UpgradeCanvas;
struct EventData;

/// The one object through which the game reaches its screens. It starts them in a fixed order, fits the top bar to the
/// kind of map, and has an operation for each thing that the game can ask to be shown.
class GameUI : public Component {
public:
    // The top bar. The "space" button opens the continents, and its marker says that a new one can be opened.
    Ref<Button> m_spaceButton;
    Ref<Button> m_settingsButton;
    Ref<Button> m_galleryButton;
    Ref<SceneObject> m_spaceBtnNotification;
    Ref<UISoftResView> m_softResView;
    Ref<UIResView> m_keyResView;

    Ref<LobbyUI> m_lobbyUI;
    Ref<SceneObject> m_lowerBoostPanel;
    Ref<UISelectCountry> m_selectCountryUI;

    /// Holds the popups, above the bars and the effects.
    Ref<SceneObject> m_panelsSpwanParent;
    Ref<UISettingsPanel> m_settingsPanel;
    Ref<UIContinentPanel> m_continentPanel;
    Ref<UIGalleryPanel> m_galleryPanel;
    /// Gone once it has been closed.
    Ref<UIOflineIncomePanel> m_oflineIncomePanel;
    /// The address of a template with a UIContinentPanel.
    std::string m_chooseContinentPanel;

    /// A flying key appears under this, and a flying trophy under its parent.
    Ref<SceneObject> m_fxParent;
    Ref<Orlix::UIPopUps> InfoPanels;
    /// Its object also carries the UISoftResView that shows the amount.
    Ref<Orlix::UIPopupMessage> m_interIncomePopup;

    // The timed event. A continent shows the first of these, and an event map the next two.
    Ref<UIEventButton> m_eventButton;
    Ref<UIEventTimer> m_eventTimer;
    Ref<Button> m_closeEventButton;
    Ref<UILeaderboard> m_leaderboardPanel, m_leaderboardPanelPrev;
    /// The addresses of its popups: the intro, the time-out, the finish and the question before leaving.
    std::string m_eventPanelReference, m_prolongEventPanelRef, m_eventOverPanelReference, m_sureClosePanelReference;

    /// While it is set, taps on the map's stars and price tags are ignored.
    bool IsSpacePanelOpen = false;

    /// a_bigNum is the wallet's own amount, which the counter goes on reading.
    void BeginPlay(std::shared_ptr<const Orlix::BigNum> a_bigNum);

    void EndPlay();

    /// At most once in a scene. The popup pays the amount.
    void ShowOfflineIncome(const Orlix::BigNum& a_amount, double a_seconds);
    /// Leads the player on to the next continent.
    void ShowContinentComplete();
    /// Lifts the fade, and offers every continent as the first.
    Task ShowChooseStartContinent();
    /// Announces the reward for an ads break, if there is any.
    void ShowInterIncomePopUp(const Orlix::BigNum& a_amount);
    /// The default date means that no multiplier is running.
    void RestoreSavedBoost(int a_adsCoeff, DateTime a_timeToFinishBoost);
    void UpdateNotification(bool a_show);
    void ActivateBoostButtons();

    /// Opens the event's intro after that much game time, unless it is open by then.
    Task ShowEventPanel(float a_delay);
    /// Today's, or yesterday's.
    void ShowLeaderboard(bool a_showPrev);
    Task ShowEventTimerElapsed();
    /// Celebrates a run that ended with that many seconds to spare, and puts its clock away.
    Task ShowEventOverPanel(EventData a_eventData, int a_seconds);

    // A reward pops out of that object, and flies to the key counter or to the gallery button.
    Task ShowKeyVFX(Ref<SceneObject> a_startPoint, CancellationToken a_cancellation);
    Task ShowObjVFX(Ref<SceneObject> a_startPoint, CancellationToken a_cancellation, std::string a_iconName);

private:
    void OnCreate() override;
    /// Tells the player once when progress cannot be saved, and again only after a save has held since.
    void OnFrame() override;
    void SetEventUI();
    Task OnCloseEventClick();
    void OnSettingsClick();
    void OnSpaceClick();
    void OnGalleryClick();

    Ref<CostCanvas> m_costCanvas;
    Ref<UpgradeCanvas> m_upgradeCanvas;
};

}  // namespace Nerin
