#include "app/screens/Lobby.h"

#include "app/events/EventScreens.h"
#include "app/screens/BoostButtons.h"
#include "app/ui/Buttons.h"
#include "app/ui/Motion.h"
#include "game/events/UIEventButton.h"
#include "game/events/UIEventTimer.h"
#include "game/flow/Constants.h"
#include "game/screens/AdsBreakPanel.h"
#include "game/screens/GameUI.h"
#include "game/screens/LobbyUI.h"
#include "game/screens/UIBoostButton.h"
#include "game/screens/UIBoostIncomeButton.h"
#include "game/screens/UIPanelAppear.h"
#include "game/screens/UIResView.h"
#include "game/screens/UISoftResView.h"
#include "toolkit/ui/UIShowHideElement.h"

namespace Nerin {
namespace {

using namespace Ui;
using Theme::kMargin;

constexpr float kBarHeight = Theme::kIconButtonSize;
constexpr float kBarTop = -Theme::kBannerHeight - 20;
constexpr float kCounterHeight = 88;

/// A part of the lobby that covers the safe area, and waits that far above or below it until the lobby appears.
SceneObject& AddPart(LobbyUI& a_lobby, SceneObject& a_area, std::string a_name, float a_hiddenY) {
    SceneObject& part = Group(a_area, std::move(a_name));
    auto& slide = SlideIn(part, {0, a_hiddenY});
    slide.Duration = 0.6f;
    slide.Ease = EEase::OUT_CUBIC;
    a_lobby.m_lobbyParts.push_back(slide);
    return part;
}

struct Counter {
    SceneObject& root;
    Image& icon;
    Label& number;
};

Counter AddCounter(SceneObject& a_row, std::string a_name, std::string_view a_icon, float a_width, Color a_color) {
    constexpr float kIconSize = 100;
    SceneObject& counter = Group(a_row, std::move(a_name), Sized(a_width, kCounterHeight));
    SceneObject& pill = Card(counter, "Pill", Fill({.left = 12}), Theme::kGlass, kCounterHeight / 2);
    pill.Require<Image>().m_bRaycastTarget = true;  // Or a tap on it would buy whatever it hides.
    Image& icon = Picture(counter, "Icon", a_icon, At(Anchor::kLeft, {kIconSize / 2, 0}, Vec2(kIconSize)));
    Label& number = Text(counter, "Number", "0", Fill({.left = kIconSize + 4, .right = 24}), 48, a_color).SingleLine();
    return {counter, icon, number};
}

void AddCounters(GameUI& a_hud, SceneObject& a_bar) {
    SceneObject& row = Row(a_bar, "Counters", Fill(), 20, Anchor::kLeft);

    const Counter money = AddCounter(row, "Money", "Icons[Coin]", 370, Theme::kGold);
    a_hud.m_softResView = money.root.Add<UISoftResView>();
    a_hud.m_softResView->m_resText = money.number;

    const Counter keys = AddCounter(row, "Keys", "Icons[Key]", 210, Theme::kSky);
    a_hud.m_keyResView = keys.root.Add<UIResView>();
    a_hud.m_keyResView->m_UID = Constants::Inventory::UID_KEY;
    a_hud.m_keyResView->m_icon = keys.icon;
    a_hud.m_keyResView->m_resText = keys.number;
}

void AddTopButtons(GameUI& a_hud, SceneObject& a_bar) {
    SceneObject& row = Row(a_bar, "Buttons", Fill(), Theme::kSmallGap, Anchor::kRight);
    a_hud.m_galleryButton = IconButton(row, "GalleryButton", "Icons[Trophy]");
    a_hud.m_spaceButton = IconButton(row, "ContinentsButton", "Icons[Globe]");
    a_hud.m_spaceBtnNotification = Marker(a_hud.m_spaceButton->Object());
    a_hud.m_spaceBtnNotification->SetActive(false);
    a_hud.m_closeEventButton = IconButton(row, "LeaveButton", "Icons[Leave]");
    a_hud.m_settingsButton = IconButton(row, "SettingsButton", "Icons[Settings]");
}

void AddUpperPart(GameUI& a_hud, LobbyUI& a_lobby, SceneObject& a_area) {
    SceneObject& part = AddPart(a_lobby, a_area, "Upper", 700);
    a_lobby.m_upperPart = part;
    a_lobby.m_upperCanvasGroup = part.Add<CanvasGroup>();

    // Calms whatever part of the map lies behind the bar. It begins well above the safe area, to reach the edge.
    Image& shade =
        Group(part, "Shade").Add<Image>(Assets::GetSprite("UI[FadeDown]"), Theme::kNight).Sliced().IgnorePointer();
    shade.Rect().StretchAcross(Anchor::kTop, 600, 200, -200);

    // The lobby fixes where the bar's pivot goes, so the pivot is what sets the bar just under the banner.
    SceneObject& bar = part.AddChild("TopBar");
    a_lobby.m_upperPanel = bar.Rect()
                               .StretchAcross(Anchor::kTop, kBarHeight, LobbyUI::kBelowBanner, kMargin)
                               .SetPivot({0.5f, 1 - (kBarTop - LobbyUI::kBelowBanner) / kBarHeight});
    AddCounters(a_hud, bar);
    AddTopButtons(a_hud, bar);

    // Offers hang from the corners of this.
    const Spot belowBar = Fill({kMargin, 0, kMargin, kBarHeight - kBarTop + kMargin});
    SceneObject& offers = Group(part, "Offers", belowBar);
    a_lobby.m_boostIncomeButton = AddMultiplierButton(offers);
    a_hud.m_eventButton = AddEventButton(offers);
    // An event's clock already runs while the first country is chosen, so it does not wait for the bar.
    a_hud.m_eventTimer = AddRunClock(Group(a_area, "Run", belowBar));
}

void AddLowerPart(GameUI& a_hud, LobbyUI& a_lobby, SceneObject& a_area) {
    SceneObject& part = AddPart(a_lobby, a_area, "Lower", -400);
    a_lobby.m_lowerCanvasGroup = part.Add<CanvasGroup>();

    SceneObject& row = Row(part, "Boosts", Docked(Anchor::kBottom, {0, 36}, {Theme::kCanvasSize.x, 144}), Theme::kGap);
    a_hud.m_lowerBoostPanel = row;
    a_lobby.m_boosts = {AddBoostButton(row, BOOST::SPEED), AddBoostButton(row, BOOST::INCOME)};
}

/// It takes the pointer, so that a finger is not busy on the map when the ad comes up under it.
AdsBreakPanel& AddAdsBreak(SceneObject& a_lobby) {
    SceneObject& screen = ScreenCanvas(a_lobby, "AdsBreak", Theme::Order::kAdsBreak);
    screen.SetActive(false);
    Group(screen, "Background").Add<Image>(Theme::kNight.WithAlpha(0.55f));

    SceneObject& window = Window(screen, "Window", Sized(760, 560));
    Image& cup = Picture(window, "Cup", "Icons[Cup]", At({0, 140}, {200, 200}));
    Translated(window, "Title", "SID_ADS_BREAK", At({0, -20}, {660, 90}), Theme::kTitleSize).SingleLine();
    Translated(window, "Promise", "SID_ADS_BREAK_DESC", At({0, -100}, {660, 64}), 38, Theme::kMutedText).SingleLine();

    auto& entrance = screen.Add<UIPanelAppear>();
    entrance.m_title = cup.Object();
    entrance.m_buttonsToAppear = {window};
    entrance.m_delay = 0;

    auto& panel = screen.Add<AdsBreakPanel>();
    panel.m_breakSlider = ProgressBar(window, "Bar", At({0, -196}, {620, 44}));
    return panel;
}

}  // namespace

void AddLobby(GameUI& a_hud) {
    SceneObject& root = Group(a_hud.Object(), "Lobby");
    root.SetActive(false);
    auto& lobby = root.Add<LobbyUI>();
    a_hud.m_lobbyUI = lobby;

    SceneObject& area = SafeArea(root);
    AddUpperPart(a_hud, lobby, area);
    AddLowerPart(a_hud, lobby, area);
    lobby.m_breakPanel = AddAdsBreak(root);
}

}  // namespace Nerin
