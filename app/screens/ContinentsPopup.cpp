/*
 * Builds a popup with a sideways list of continent cards, in two variants from one function. The
 * ordinary one is added to the popups at once, is kept, and closes by its button or its
 * background. The first choice is only registered as a template and gets neither way to close. In
 * both, the panel receives the list's content and a card prefab, whose builder fills in the
 * references of a scroll element.
 */
#include "app/screens/ContinentsPopup.h"

#include "app/ui/Popup.h"
#include "game/flow/Configs.h"
#include "game/screens/ContinentScrollElement.h"
#include "game/screens/UIContinentPanel.h"
#include "toolkit/data/Locale.h"

namespace Nerin {
namespace {

using namespace Ui;

constexpr float kWindowWidth = 1000;
constexpr Vec2 kCardSize{640, 960};
constexpr float kRuleHeight = 130;
/// The part of a continent that is still to be lit.
constexpr Color kUnlit = Color::Hex(0x8a92cc);

/// The place at the foot of a card, which holds one of the button, the lock and the sign.
Spot Foot() {
    // Spans 544 units across the card, and from 40 to 164 above its bottom edge.
    return At(Anchor::kBottom, {0, 102}, {kCardSize.x - 96, 124});
}

// Makes a pill with an icon and a translated label, and returns its plate so that the caller can
// show or hide the whole notice.
Image& AddNotice(SceneObject& a_card, std::string a_name, std::string_view a_icon, Color a_iconTint,
                 std::string_view a_sid, Color a_ink) {
    Image& plate = Plate(a_card, std::move(a_name), Foot(), Theme::kWell.WithAlpha(0.7f), 44);
    SceneObject& row = Row(plate.Object(), "Row", Fill());
    Picture(row, "Icon", a_icon, Sized(64, 64), a_iconTint);
    // The label may take 544 - 140 = 404 units, which leaves room for the icon of 64 and the space
    // around it.
    Translated(row, "Label", a_sid, Sized(0, 0), Theme::kBodySize, a_ink).FitWidth(Foot().size.x - 140);
    return plate;
}

void BuildCard(SceneObject& a_root) {
    auto& element = a_root.Add<ContinentScrollElement>();
    a_root.Rect().SetSize(kCardSize);
    SceneObject& card = Card(a_root, "Card", Fill(), Theme::kCard, 44);

    element.m_continentTitle =
        Text(card, "Name", "", Docked(Anchor::kTop, {0, -28}, {kCardSize.x - 64, 100}), 56).SingleLine();

    SceneObject& sky =
        Plate(card, "Sky", Docked(Anchor::kTop, {0, -136}, {kCardSize.x - 48, 560}), Theme::kWell).Object();
    Picture(sky, "Stars", "Sky[FarStars2]", Fill(12));
    // The two pictures cover the same rectangle: the dim one lies below, and the lit one is
    // uncovered from the bottom up.
    element.m_sliderBG = Picture(sky, "Unlit", "", Fill(20), kUnlit);
    element.m_sliderProgress = Picture(sky, "Lit", "", Fill(20)).Filled(EFill::FROM_BOTTOM);

    SceneObject& progress = Row(card, "Progress", Docked(Anchor::kBottom, {0, 184}, {Foot().size.x, 60}));
    Slider& bar = ProgressBar(progress, "Bar", Sized(Foot().size.x - 136, 36));
    // The lit picture serves as the slider's fill image, so one value drives it: at 40 of 100, the
    // lowest two fifths shine.
    bar.m_fillImage = element.m_sliderProgress;
    element.m_progressSlider = bar.SetRange(0, 100);
    element.m_percenText = Text(progress, "Percent", "", Sized(120, 60), Theme::kBodySize, Theme::kMint)
                               .Align(Anchor::kRight)
                               .SingleLine();

    element.m_lockIcon = AddNotice(card, "Locked", "Icons[Lock]", Color::White(), "SID_LOCKED", Theme::kMutedText);
    // The notice is a child of this outline, so switching the one object shows or hides both the
    // rim and the sign.
    element.m_currentSign = Outline(card, "Current", Fill(), Theme::kMint, 44).Object();
    AddNotice(*element.m_currentSign, "Here", "Icons[Pin]", Color::White(), "SID_YOU_ARE_HERE", Theme::kMint);
    // The lock, the sign and this button share one place, so no two of them may be active
    // together.
    element.m_selectButton = TextButton(card, "Select", "SID_PLAY", EButton::MAIN, Foot());
}

UIContinentPanel& BuildPopup(SceneObject& a_root, bool a_bFirstChoice) {
    auto& panel = a_root.Add<UIContinentPanel>();
    const PopupFrame frame = Popup(panel, {.titleSid = "SID_CONTINENTS",
                                           .width = kWindowWidth,
                                           .bodyHeight = kCardSize.y + kRuleHeight,
                                           .bCloseButton = !a_bFirstChoice,
                                           .bKeep = !a_bFirstChoice});
    // A press beside the window closes the popup too. The first choice must not get this, or the
    // player could leave without a continent.
    if (!a_bFirstChoice)
        panel.Background->Object().Require<Button>().e_onClick.Add(&panel, &UIContinentPanel::Close);

    // The list runs out to the window's rim. Its padding lets the first card and the last come to the middle.
    const float listWidth = kWindowWidth - 8;
    ScrollView& list = ScrollList(frame.body, "Cards", Docked(Anchor::kTop, {0, 0}, {listWidth, kCardSize.y}),
                                  EScrollAxis::HORIZONTAL, Theme::kGap);
    panel.m_scrollRect = list;
    panel.m_content = list.m_content->Object();
    // The padding is (992 - 640) / 2 = 176 on each side, just what is left when one card stands in
    // the middle.
    panel.m_content->Require<Layout>().Pad(Margins::Symmetric((listWidth - kCardSize.x) / 2, 0));
    panel.m_continentScrollElementPrefab = {"Continent", BuildCard};

    // The text is formatted once, while the popup is being built, so the configs and the locale
    // must be ready by then, and later changes to them do not reach it.
    Text(frame.body, "Rule",
         Orlix::Locale::Format("SID_CONTINENTS_RULE", static_cast<int>(Configs::I().NextRegionOpenedPrecent)),
         Docked(Anchor::kBottom, {0, -16}, {frame.bodyWidth - 80, kRuleHeight - 16}), 36, Theme::kMutedText);

    // An invisible sheet over the popup, added after the frame to lie above it. While active it
    // takes the presses meant for the cards.
    panel.m_blocker = Group(a_root, "Blocker").Add<Image>().BlankWithoutSprite().Object();
    panel.m_blocker->SetActive(false);
    return panel;
}

}  // namespace

UIContinentPanel& AddContinentsPopup(SceneObject& a_popups) {
    return BuildPopup(a_popups.AddChild("Continents"), false);
}

void RegisterContinentChooser() {
    // The popup is built only when the template is used, so the rule's percentage is read then and
    // not at registration.
    Assets::RegisterTemplate(kContinentChooserAddress, [](SceneObject& a_root) { BuildPopup(a_root, true); });
}

}  // namespace Nerin
