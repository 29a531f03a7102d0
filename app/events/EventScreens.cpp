/*
 * Supplies the event's parts of the HUD and registers the templates of its popups. Registration
 * ties each address to a builder, and AddEventPopups gives the HUD the same addresses, so both
 * sides must go through the constants below. The leaderboards take another way: they are built at
 * once as objects under the HUD and handed over as references. The button and the clock are
 * likewise built directly into the parent that the caller passes.
 */
#include "app/events/EventScreens.h"

#include "app/events/EventPopups.h"
#include "app/events/Leaderboard.h"
#include "app/ui/Buttons.h"
#include "app/ui/Motion.h"
#include "game/events/EventLook.h"
#include "game/events/RandomNames.h"
#include "game/events/UIEventButton.h"
#include "game/events/UIEventTimer_Elapsed.h"
#include "game/events/UILeaderboard.h"
#include "game/screens/GameUI.h"
#include "platform/Animator.h"

namespace Nerin {
namespace {

using namespace Ui;

constexpr char kIntroAddress[] = "UI/EventPanel";
constexpr char kTimeOutAddress[] = "UI/ProlongEventPanel";
constexpr char kFinishAddress[] = "UI/EventOverPanel";
constexpr char kLeaveAddress[] = "UI/LeaveEventPanel";

void BuildButtonArt(SceneObject& a_root, EGameMode a_mode) {
    a_root.Rect().Stretch();
    // The image has no sprite yet and stays blank until it gets one. It ignores the pointer, so
    // that a press reaches the button around it.
    a_root.Add<Image>().KeepAspect().BlankWithoutSprite().IgnorePointer();
    // The animation is found by the enumerator's name, so renaming a mode means renaming its
    // animation too.
    a_root.Add<Animator>().SetController(Assets::GetAnimation(fmt::format("EventButton/{}", EnumName(a_mode))));
}

}  // namespace

UIEventButton& AddEventButton(SceneObject& a_parent) {
    constexpr float kDisc = 172;
    SceneObject& root = Group(a_parent, "EventButton", Docked(Anchor::kTopLeft, {0, 0}, {196, 208}));
    auto& button = root.Add<UIEventButton>();
    // The button starts 480 units to the left, well over its own width of 196, which leaves room
    // for a margin between the parent and the screen's edge.
    button.m_showHide = SlideIn(root, {-480, 0});
    button.MyButton = MakeClickable(root);

    // A radius of half the size, 86, turns the square card into a circle. The ring below uses the
    // same radius to follow its edge.
    SceneObject& disc =
        Card(root, "Disc", Docked(Anchor::kTop, {0, 0}, Vec2(kDisc)), Theme::kSecondaryButton, kDisc / 2);
    Halo(disc, Fill(-10), Theme::kSky);
    Outline(disc, "Ring", Fill(), Theme::kSky, kDisc / 2);
    // The art's box is larger than the disc and raised by 26: it reaches 48 units above the disc's
    // top and ends 4 above its bottom. It is empty here, as the art depends on the event's mode.
    button.m_eventIconParent = Group(disc, "Art", At({0, 26}, {216, 216}));

    SceneObject& tag = Card(root, "Window", Docked(Anchor::kBottom, {0, 0}, {196, 52}), Theme::kWell, 26);
    button.m_eventTimer = tag.Add<UIEventTimer>();
    button.m_eventTimer->m_eventsTimer =
        Text(tag, "Left", "", Fill(Margins::Symmetric(10, 0)), 30, Theme::kSky).SingleLine();
    return button;
}

UIEventTimer& AddRunClock(SceneObject& a_parent) {
    SceneObject& card = Card(a_parent, "RunClock", Docked(Anchor::kTopLeft, {0, 0}, {440, 148}), Theme::kGlass, 44);
    // The card has two lines: the clock and the time lie 24 above the middle, the bar and the
    // percentage 40 below it.
    Picture(card, "Icon", "Icons[Clock]", At(Anchor::kLeft, {62, 24}, {60, 60}), Theme::kSky);

    auto& clock = card.Add<UIEventTimer_Elapsed>();
    clock.m_calmColor = Theme::kSky;
    clock.m_hurryColor = Theme::kRose;
    clock.m_eventsTimer = Text(card, "Left", "", At({36, 24}, {300, 72}), 56).SingleLine();
    clock.m_slider = ProgressBar(card, "Progress", Docked(Anchor::kLeft, {30, -40}, {280, 32}));
    // The bar is recoloured once it is built, through the image on its own object.
    clock.m_slider->Object().Require<Image>().m_color = Theme::kCard;
    clock.m_percentText =
        Text(card, "Percent", "", At(Anchor::kRight, {-72, -40}, {100, 44}), Theme::kCaptionSize, Theme::kMint)
            .SingleLine();
    return clock;
}

void AddEventPopups(GameUI& a_hud) {
    // The boards are drawn over what the HUD already holds because their group is added after it.
    // Popups that they should cover must therefore be added before this call.
    SceneObject& boards = Group(a_hud.Object(), "Leaderboards");
    a_hud.m_leaderboardPanel = BuildLeaderboard(boards.AddChild("TodaysBoard"), "SID_EVENT_TODAY");
    a_hud.m_leaderboardPanelPrev = BuildLeaderboard(boards.AddChild("YesterdaysBoard"), "SID_EVENT_YESTERDAY");

    a_hud.m_eventPanelReference = kIntroAddress;
    a_hud.m_prolongEventPanelRef = kTimeOutAddress;
    a_hud.m_eventOverPanelReference = kFinishAddress;
    a_hud.m_sureClosePanelReference = kLeaveAddress;
}

void RegisterEventTemplates() {
    Assets::RegisterTemplate(kIntroAddress, BuildEventIntro);
    Assets::RegisterTemplate(kTimeOutAddress, BuildTimeOut);
    Assets::RegisterTemplate(kFinishAddress, BuildFinish);
    Assets::RegisterTemplate(kLeaveAddress, BuildLeaveQuestion);
    // Each event mode gets an art template of its own. The closure copies the mode, since it
    // outlives the loop.
    for (const EGameMode mode : EnumValues<EGameMode>()) {
        if (IsEventMode(mode))
            Assets::RegisterTemplate(EventLook::ButtonArtAddress(mode),
                                     [mode](SceneObject& a_root) { BuildButtonArt(a_root, mode); });
    }

    RandomNames::Names();  // A wrong file should stop the start, not the first leaderboard.
}

}  // namespace Nerin
