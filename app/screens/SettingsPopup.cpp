/*
 * Builds the settings popup: the player's name, three switches, the legal buttons and the version.
 * Each switch is a clickable row with two complete images, one for on and one for off, lying on
 * the same spot. The panel receives both along with the button, and swapping them is what sets off
 * SwitchSide's slide. The name field reports straight to the panel's OnEndEdit.
 */
#include "app/screens/SettingsPopup.h"

#include <tuple>

#include "app/sdk/SdkObjects.h"
#include "app/ui/Popup.h"
#include "game/screens/UISettingsPanel.h"
#include "platform/TextField.h"

namespace Nerin {
namespace {

using namespace Ui;

constexpr float kRowHeight = 124;
constexpr Vec2 kSwitchSize{140, 76};
// The knob's centre keeps half the track's height from either end, which leaves 140 - 76 = 64 to
// travel.
constexpr float kKnobTravel = kSwitchSize.x - kSwitchSize.y;

/// One side of a switch. Its knob slides over whenever it takes the place of the other side.
class SwitchSide : public Component {
public:
    Ref<RectTransform> m_knob;
    float m_restX = 0;

private:
    // Needs an Orlix::Panel among its parents, as the result is used unchecked. While that panel
    // reports that it is showing, the knob stays where it is. Otherwise it jumps to the other
    // side's resting place, the mirror image of its own, and slides back from there, so that two
    // separate images look like one moving knob.
    void OnEnable() override {
        if (Object().GetInParents<Orlix::Panel>()->IsShowing())
            return;
        m_knob->SetAnchoredPosition({-m_restX, 0});
        TweenAnchoredX(m_knob, m_restX, 0.14f).Unscaled();
    }
};

Image& AddSwitchSide(SceneObject& a_row, bool a_bOn) {
    Image& track = Plate(a_row, a_bOn ? "On" : "Off", Docked(Anchor::kRight, {-Theme::kMargin, 0}, kSwitchSize),
                         a_bOn ? Theme::kMint : Theme::kWell, kSwitchSize.y / 2);
    auto& side = track.Object().Add<SwitchSide>();
    // Measured from the track's middle, so on rests at 32 and off at -32. The knob is 76 - 14 = 62
    // across, which leaves 7 round it at the end of the track as well as above and below.
    side.m_restX = (a_bOn ? kKnobTravel : -kKnobTravel) / 2;
    Image& knob = Picture(track.Object(), "Knob", "UI[Circle]", At({side.m_restX, 0}, Vec2(kSwitchSize.y - 14)),
                          a_bOn ? Color::White() : Theme::kMutedText);
    Picture(knob.Object(), "Sign", a_bOn ? "Icons[Check]" : "Icons[Close]", Fill(a_bOn ? 15 : 18),
            a_bOn ? Theme::kMainButtonText : Theme::kWell);
    side.m_knob = knob.Rect();
    return track;
}

/// A row that is all one button, with the images of its switch when on and when off.
std::tuple<Button&, Image&, Image&> AddSwitch(SceneObject& a_list, std::string a_name, std::string_view a_icon,
                                              std::string_view a_sid) {
    // The width is read from the list, so the list must have its size before rows are added.
    SceneObject& row = Card(a_list, std::move(a_name), Sized(a_list.Rect().Size().x, kRowHeight));
    Picture(row, "Icon", a_icon, At(Anchor::kLeft, {68, 0}, Vec2(64)), Theme::kSky);
    Translated(row, "Label", a_sid, Fill({.left = 128, .right = 190})).Align(Anchor::kLeft).SingleLine();
    // Braces evaluate from left to right, so the off side is added after the on side. The callers'
    // std::tie relies on the order of button, on, off.
    return {MakeClickable(row), AddSwitchSide(row, true), AddSwitchSide(row, false)};
}

void AddNameField(UISettingsPanel& a_panel, const PopupFrame& a_frame) {
    SceneObject& group = Group(a_frame.body, "Player", Sized(a_frame.bodyWidth, 184));
    Character(group, "Mascot", At(Anchor::kBottomLeft, {76, 80}, Vec2(148)), "Pictures[Mascot]", "Faces/Sweet");

    // The mascot reaches from 2 to 150, so a column that starts at 184 leaves 34 between them. In
    // height, the caption's 56 and the box's 124 leave 4 of the group's 184.
    const float width = a_frame.bodyWidth - 184;
    Translated(group, "Caption", "SID_PLAYER_NAME", Docked(Anchor::kTopRight, {-12, 0}, {width - 24, 56}),
               Theme::kCaptionSize, Theme::kMutedText)
        .Align(Anchor::kLeft)
        .SingleLine();

    SceneObject& box = Card(group, "Name", Docked(Anchor::kBottomRight, {0, 0}, {width, kRowHeight}), Theme::kWell);
    box.Require<Image>().m_bRaycastTarget = true;
    Picture(box, "Pencil", "Icons[Pencil]", At(Anchor::kRight, {-56, 0}, Vec2(48)), Theme::kMutedText);

    auto& field = box.Add<TextField>();
    // The right inset of 100 keeps a long name off the pencil, which takes up the space from 32 to
    // 80 from that edge.
    field.m_label = Group(box, "Text", Fill({.left = Theme::kGap, .right = 100}))
                        .Add<Label>("", 48, Theme::kText)
                        .Align(Anchor::kLeft)
                        .Ellipsis();
    // With both events bound to it, OnEndEdit also runs during typing, so it has to cope with
    // unfinished names and repeated calls.
    field.e_onEndEdit.Add(&a_panel, &UISettingsPanel::OnEndEdit);
    // When the game is left in mid-edit, the profile is saved before the field hears of it.
    field.e_onValueChanged.Add(&a_panel, &UISettingsPanel::OnEndEdit);
    a_panel.m_nameField = field;
}

}  // namespace

UISettingsPanel& AddSettingsPopup(SceneObject& a_popups) {
    auto& panel = a_popups.AddChild("Settings").Add<UISettingsPanel>();
    const PopupFrame frame = Popup(panel, {.titleSid = "SID_SETTINGS", .bKeep = true});
    AddNameField(panel, frame);

    // Room for exactly three rows and the two gaps between them; another switch needs both factors
    // raised.
    SceneObject& switches =
        Column(frame.body, "Switches", Sized(frame.bodyWidth, 3 * kRowHeight + 2 * Theme::kSmallGap));
    std::tie(panel.SFXButton, panel.SFXOnImage, panel.SFXOffImage) =
        AddSwitch(switches, "Sounds", "Icons[Sound]", "SID_SETTINGS_SOUNDS");
    std::tie(panel.MusicButton, panel.MusicOnImage, panel.MusicOffImage) =
        AddSwitch(switches, "Music", "Icons[Music]", "SID_SETTINGS_MUSIC");
    std::tie(panel.VibroButton, panel.VibroOnImage, panel.VibroOffImage) =
        AddSwitch(switches, "Vibration", "Icons[Vibration]", "SID_SETTINGS_VIBRATION");

    const Spot whole = Sized(frame.bodyWidth, Theme::kSmallestTarget);
    // Two halves and the gap between them add up to the whole width.
    const Spot half = Sized((frame.bodyWidth - Theme::kSmallGap) / 2, Theme::kSmallestTarget);
    SceneObject& legal = Column(frame.body, "Legal", whole);
    // The height follows the content, so the column makes room for whatever
    // AddConsentSettingsButton puts below the pages.
    legal.Require<Layout>().FitContent();
    SceneObject& pages = Row(legal, "Pages", whole);
    panel.TermsButton = TextButton(pages, "Terms", "SID_SETTINGS_TERMS", EButton::SECONDARY, half);
    panel.PrivacyButton = TextButton(pages, "Privacy", "SID_SETTINGS_PRIVACY", EButton::SECONDARY, half);
    AddConsentSettingsButton(legal);

    panel.m_version =
        Text(frame.body, "Version", "", Sized(frame.bodyWidth, 40), Theme::kCaptionSize, Theme::kMutedText)
            .SingleLine();
    return panel;
}

}  // namespace Nerin
