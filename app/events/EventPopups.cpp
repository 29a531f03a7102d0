/*
 * Builds the event's popups as templates: the intro, the time-up offer, the finish and the
 * question before leaving. The first three add their panel component, let Popup make the frame
 * around it, fill the frame's body from top to bottom and store the widgets in the panel's fields.
 * The question passes its texts and a drawing function to BuildQuestion instead. Labels and
 * pictures that are created empty are left for the panels to fill, so a new widget needs both its
 * creation here and its field set.
 */
#include "app/events/EventPopups.h"

#include "app/screens/RateUsPrompt.h"
#include "app/ui/Motion.h"
#include "app/ui/Popup.h"
#include "game/events/UIEventOverPanel.h"
#include "game/events/UIEventPanel.h"
#include "game/events/UIEventTimer.h"
#include "game/events/UIProlongEventPanel.h"
#include "game/flow/Configs.h"
#include "platform/Canvas.h"
#include "platform/ParticleSystem.h"
#include "toolkit/core/TimerFormat.h"
#include "toolkit/data/PlayAudio.h"

namespace Nerin {
namespace {

using namespace Ui;

// Width over height, 1.75: a body 840 wide gets a picture 480 high, and one of 700 gets 400.
constexpr float kPictureAspect = 840.f / 480;
constexpr float kPictureRadius = 34;
constexpr float kLesserButtonHeight = 116;

/// The event's picture in a frame, which shows a clock while there is none.
Image& AddEventPicture(const PopupFrame& a_frame) {
    const Spot spot = Sized(a_frame.bodyWidth, a_frame.bodyWidth / kPictureAspect);
    SceneObject& well = Plate(a_frame.body, "Frame", spot, Theme::kWell, kPictureRadius).Object();
    // Added before the picture, so that it lies beneath and is covered as soon as the picture has
    // a sprite.
    Picture(well, "Waiting", "Icons[Clock]", Sized(160, 160), Theme::kCard);
    Image& picture = Picture(well, "Picture", "", Fill());
    // The rim reaches 2 units beyond the well on each side, and its radius grows by the same 2 so
    // that the corners stay parallel.
    Outline(well, "Rim", Fill(-2), Theme::kRim, kPictureRadius + 2);
    return picture;
}

/// A clock and a time on a pill. The clock keeps its place, however the digits change.
Label& AddTimeTag(SceneObject& a_parent, const Spot& a_spot, float a_size) {
    // Half the height rounds the ends fully and is also the inset of the content. A pill 72 high
    // with text of size 38 has an end of 36, so its text runs from 74 units off the left side to
    // 36 off the right.
    const float end = a_spot.size.y / 2;
    SceneObject& pill = Card(a_parent, "Time", a_spot, Theme::kWell, end);
    Picture(pill, "Icon", "Icons[Clock]", At(Anchor::kLeft, {end, 0}, Vec2(a_size * 1.15f)), Theme::kSky);
    return Text(pill, "Value", "", Fill({.left = end + a_size, .right = end}), a_size, Theme::kSky).SingleLine();
}

Button& AddBoardButton(SceneObject& a_row, std::string a_name, std::string_view a_sid, float a_width) {
    constexpr float kIconSize = 56;
    Button& button = BlankButton(a_row, std::move(a_name), EButton::SECONDARY, Sized(a_width, kLesserButtonHeight));
    SceneObject& face = FaceOf(button);
    Picture(face, "Icon", "Icons[Podium]", Sized(kIconSize, kIconSize));
    // The label starts without a size and is fitted to what the icon and one gap leave of the
    // face. The face's width is read here, so the button must already have its size.
    Translated(face, "Label", a_sid, Sized(0, 0), Theme::kBodySize, InkOf(EButton::SECONDARY))
        .FitWidth(face.Rect().Size().x - kIconSize - Theme::kSmallGap);
    return button;
}

void PlayOnOpening(SceneObject& a_root, std::string a_sound) {
    auto& sound = a_root.Add<Orlix::PlayAudio>();
    sound.onEnableSound = std::move(a_sound);
    sound.type = Orlix::Audio::ESFXType::UI;
}

void AddConfetti(SceneObject& a_root) {
    auto& confetti = Group(a_root, "Confetti", At({0, 260}, {0, 0})).Add<ParticleSystem>();
    confetti.m_sprite = Assets::GetSprite("Icons[Star]");
    confetti.m_palette = {Theme::kMint, Theme::kSky, Theme::kRose, Theme::kText};
    // Keeps the confetti moving even while the game's own time is slowed or stopped.
    confetti.m_bUnscaledTime = true;
    // Fifty pieces at once and thirty more at 0.35, so eighty in all.
    confetti.m_bursts = {{0, 50}, {0.35f, 30}};
    confetti.m_direction = {10, 170};
    confetti.m_speed = {700, 1900};
    confetti.m_gravity = {0, -1100};
    confetti.m_drag = 1.8f;
    confetti.m_lifetime = {1.6f, 2.6f};
    confetti.m_size = {26, 62};
    confetti.m_spin = {-260, 260};
    confetti.m_fadeOut = 0.3f;
}

// Passed to BuildQuestion to draw its picture. The glow is added first and so lies behind the
// door.
void DrawDoor(SceneObject& a_room) {
    Picture(a_room, "Glow", "UI[Glow]", Sized(400, 400), Theme::kRose.WithAlpha(0.3f)).Additive();
    Picture(a_room, "Door", "Icons[Leave]", Sized(190, 190), Theme::kRose);
}

}  // namespace

void BuildEventIntro(SceneObject& a_root) {
    auto& panel = a_root.Add<UIEventPanel>();
    const PopupFrame frame = Popup(panel);
    panel.m_title = frame.title;
    panel.m_eventIcon = AddEventPicture(frame);

    // The caption's 310, the gap of 24 and the tag's 450 make 784, which the body's width has to
    // hold. Widening one part means taking from another.
    SceneObject& window = Row(frame.body, "EndsIn", Sized(frame.bodyWidth, 72), 24);
    Translated(window, "Caption", "SID_EVENT_ENDS_IN", Sized(0, 0), 36, Theme::kMutedText).FitWidth(310);
    // The timer component sits on the row, while the label that it writes to is inside the tag.
    panel.m_eventTimer = window.Add<UIEventTimer>();
    panel.m_eventTimer->m_useLongTime = true;
    panel.m_eventTimer->m_eventsTimer = AddTimeTag(window, Sized(450, 72), 38);

    panel.m_descText = Text(frame.body, "Description", "", Sized(frame.bodyWidth, 150));
    panel.m_playButton = TextButton(frame.body, "Play", "SID_PLAY", EButton::MAIN, Sized(frame.bodyWidth, 148));
    panel.m_playButtonText = LabelOf(*panel.m_playButton);

    SceneObject& boards = Row(frame.body, "Boards", Sized(frame.bodyWidth, kLesserButtonHeight), Theme::kGap);
    // Two buttons and one gap fill the row exactly: a body of 840 with a gap of 24 would give 408
    // to each.
    const float width = (frame.bodyWidth - Theme::kGap) / 2;
    panel.m_leaderboardButton = AddBoardButton(boards, "Today", "SID_EVENT_TODAY", width);
    panel.m_prevLeaderboardButton = AddBoardButton(boards, "Yesterday", "SID_EVENT_YESTERDAY", width);
}

void BuildTimeOut(SceneObject& a_root) {
    auto& panel = a_root.Add<UIProlongEventPanel>();
    // Without the close button, the popup offers just the two choices below: prolong or leave.
    const PopupFrame frame = Popup(panel, {.titleSid = "SID_EVENT_TIME_UP", .bCloseButton = false});
    // A canvas of its own lets this popup be sorted by kTimeOut, apart from the screen that it
    // opens on.
    a_root.Add<Canvas>(ECanvasSpace::SCREEN, Theme::Order::kTimeOut);
    PlayOnOpening(a_root, "TimeUp");

    SceneObject& room = Group(frame.body, "Picture", Sized(frame.bodyWidth, 340));
    Halo(room, Sized(480, 480), Theme::kSky);
    Picture(room, "Clock", "Icons[AlarmClock]", Sized(300, 300)).Object().Add<Pulse>().m_swell = 0.07f;

    // Worked out while the popup is being built, so the configs must be in place by then. A later
    // change of the prolong time does not reach a popup that already exists.
    const std::string gain = Orlix::TimerFormat::TimeWithoutLocale(Configs::I().eventsConfig.GetProlongTime());
    Text(frame.body, "Gain", "+" + gain, Sized(frame.bodyWidth, 100), Theme::kHeroSize, Theme::kSky).SingleLine();
    Translated(frame.body, "Text", "SID_EVENT_PROLONG_DESC", Sized(frame.bodyWidth, 120), Theme::kBodySize,
               Theme::kMutedText);
    panel.m_prolongButton = TextButton(frame.body, "Prolong", "SID_EVENT_PROLONG", EButton::AD);
    panel.m_exitButton = TextButton(frame.body, "Exit", "SID_EVENT_LEAVE", EButton::SECONDARY,
                                    Sized(Theme::kButtonWidth, kLesserButtonHeight));
}

void BuildFinish(SceneObject& a_root) {
    auto& panel = a_root.Add<UIEventOverPanel>();
    const PopupFrame frame = Popup(panel, {.bCloseButton = false});
    PlayOnOpening(a_root, "EventWon");
    panel.m_title = frame.title;
    panel.m_image = AddEventPicture(frame);

    Translated(frame.body, "Praise", "SID_EVENT_FINISHED", Sized(frame.bodyWidth, 84), Theme::kTitleSize).SingleLine();
    SceneObject& result = Column(frame.body, "Result", Sized(frame.bodyWidth, 190));
    Translated(result, "Caption", "SID_EVENT_YOUR_TIME", Sized(frame.bodyWidth, 50), 36, Theme::kMutedText)
        .SingleLine();
    // At 120 high the pill's end is 60, so the text starts at 132 and has 348 of the 540 units for
    // its digits.
    panel.m_timerText = AddTimeTag(result, Sized(540, 120), 72);
    // Takes the place of the frame's own close button, which was left out above.
    panel.CloseButton = TextButton(frame.body, "Close", "SID_CONTINUE");
    // Added to the root after the frame, so that the pieces fly in front of it.
    AddConfetti(a_root);
}

void BuildLeaveQuestion(SceneObject& a_root) {
    // The order of the texts decides what the buttons mean: the third belongs to the yes button,
    // which stays, and the fourth to the no button, which leaves.
    BuildQuestion(a_root,
                  {"SID_EVENT_LEAVE_TITLE", "SID_EVENT_LEAVE_DESC", "SID_EVENT_STAY", "SID_EVENT_LEAVE", DrawDoor});
}

}  // namespace Nerin
