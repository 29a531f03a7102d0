/*
 * Builds the sheet on which the player picks a first country, and the flag buttons for its list.
 * The root is hidden first, then the chooser component is stored in the HUD and given its pin,
 * list, flag prefab and button. The flags themselves are not made here: the chooser gets a builder
 * and the parent to put them under.
 */
#include "app/screens/CountryChooser.h"

#include "app/ui/Buttons.h"
#include "game/screens/GameUI.h"
#include "game/screens/UIFlagButton.h"
#include "game/screens/UIPanelAppear.h"
#include "game/screens/UISelectCountry.h"

namespace Nerin {
namespace {

using namespace Ui;

void BuildFlag(SceneObject& a_root) {
    constexpr float kBallInset = 22, kFrameReach = 3;
    a_root.Rect().SetSize({168, 168});
    MakeClickable(a_root);
    auto& flag = a_root.Add<UIFlagButton>();

    Plate(a_root, "Tile", Fill(), Theme::kCard, 44);
    flag.m_image = Picture(a_root, "Body", "", Fill(kBallInset)).AroundPivot();
    // Only the selected character wakes up, so that the other flags stay easy to read.
    flag.m_selectedFrame = Outline(a_root, "Frame", Fill(-kFrameReach), Theme::kMint, 47);
    // The frame reaches 3 units beyond the tile, so its child needs an inset of 22 + 3 = 25 to
    // cover the body exactly: 174 - 50 and 168 - 44 are both 124.
    Character(flag.m_selectedFrame->Object(), "Awake", Fill(kBallInset + kFrameReach), "", "Faces/Happy");
    flag.m_selectedMark =
        Picture(a_root, "Mark", "UI[Circle]", At(Anchor::kTopRight, {-16, -16}, {52, 52}), Theme::kMint);
    Picture(flag.m_selectedMark->Object(), "Check", "Icons[Check]", Fill(11), Theme::kMainButtonText);
    // Comes last, when the frame and the mark that show the selection have been assigned.
    flag.SetCurrent(false);
}

}  // namespace

void AddCountryChooser(GameUI& a_hud) {
    SceneObject& root = Group(a_hud.Object(), "Chooser");
    root.SetActive(false);
    auto& chooser = root.Add<UISelectCountry>();
    a_hud.m_selectCountryUI = chooser;

    // A pin without size, whose origin is its tip: the shadow is centred there and the icon stands
    // on it, so moving the pin moves the point it marks.
    chooser.m_pin = Group(root, "Pin", Sized(0, 0));
    Picture(*chooser.m_pin, "Shadow", "UI[Glow]", Sized(90, 36), Theme::kNight);
    Picture(*chooser.m_pin, "Icon", "Icons[Pin]", Docked(Anchor::kBottom, {0, -2}, {80, 100}));

    SceneObject& sheet = Window(SafeArea(root), "Sheet", Docked(Anchor::kBottom, {0, 36}, {1024, 570}));
    Label& title =
        Translated(sheet, "Title", "SID_CHOOSE_COUNTRY", Docked(Anchor::kTop, {0, -28}, {920, 96}), 56).SingleLine();

    // Only 3 units narrower than the sheet on each side, so the flags scroll out almost to its
    // rim.
    SceneObject& well = Plate(sheet, "Well", Docked(Anchor::kTop, {0, -134}, {1018, 228}), Theme::kWell, 1).Object();
    chooser.m_parent = ScrollList(well, "Flags", Fill(), EScrollAxis::HORIZONTAL, 22).m_content->Object();
    chooser.m_flagPrefab = {"Flag", BuildFlag};
    chooser.m_chooseButton = TextButton(sheet, "Choose", "SID_START_HERE", EButton::MAIN,
                                        Docked(Anchor::kBottom, {0, 36}, {Theme::kButtonWidth, Theme::kButtonHeight}));

    auto& entrance = root.Add<UIPanelAppear>();
    entrance.m_title = title.Object();
    entrance.m_buttonsToAppear = {chooser.m_chooseButton->Object()};
}

}  // namespace Nerin
