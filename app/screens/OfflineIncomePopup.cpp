/*
 * Builds the popup that greets a returning player with the income earned meanwhile. The frame
 * comes first, then its body is filled from top to bottom: picture, description, amount and two
 * buttons. The texts that depend on the income stay empty here, and the panel gets references to
 * them.
 */
#include "app/screens/OfflineIncomePopup.h"

#include "app/ui/Motion.h"
#include "app/ui/Popup.h"
#include "game/screens/UIOflineIncomePanel.h"

namespace Nerin {
namespace {

using namespace Ui;

/// The mascot, up to its chin in coins.
void DrawHoard(SceneObject& a_room) {
    struct Coin {
        Vec2 position;
        float size, degrees;
    };
    // The first entry, for example, is a coin 104 across, 150 left of the middle and 30 below it,
    // turned by 20 degrees.
    static constexpr Coin kCoins[] = {
        {{-150, -30}, 104, 20}, {{154, -22}, 110, -14}, {{-222, -92}, 96, -12}, {{226, -92}, 96, 24},
        {{-124, -96}, 116, 8},  {{128, -96}, 116, -20}, {{-40, -112}, 104, -8}, {{44, -116}, 100, 14},
        {{-236, 70}, 52, 30},   {{226, 96}, 60, -25},
    };

    Halo(a_room, Sized(560, 560), Theme::kGold);
    Character(a_room, "Mascot", At({0, 30}, Vec2(220)), "Pictures[Mascot]", "Faces/Happy")
        .Object()
        .Add<Pulse>()
        .m_swell = 0.04f;
    // The coins come after the mascot, so that they cover its lower part.
    for (const Coin& coin : kCoins) {
        Picture(a_room, "Coin", "Icons[Coin]", At(coin.position, Vec2(coin.size)))
            .Object()
            .SetLocalRotation(EulerRotation({0, 0, coin.degrees}));
    }
}

}  // namespace

UIOflineIncomePanel& AddOfflineIncomePopup(SceneObject& a_popups) {
    auto& panel = a_popups.AddChild("OfflineIncome").Add<UIOflineIncomePanel>();
    const PopupFrame frame = Popup(panel, {.titleSid = "SID_WELCOME_BACK", .bCloseButton = false});

    DrawHoard(Group(frame.body, "Picture", Sized(frame.bodyWidth, 330)));
    panel.m_oflineIncomeDiscriprionText =
        Text(frame.body, "Description", "", Sized(frame.bodyWidth, 220), 40, Theme::kMutedText);
    SceneObject& well = Plate(frame.body, "Earned", Sized(Theme::kButtonWidth, 150), Theme::kWell).Object();
    panel.m_oflineIncomeText = Amount(well, "Amount", Fill(Theme::kSmallGap), Theme::kHeroSize);

    panel.m_AdButton = TextButton(frame.body, "Multiply", "SID_GET_X3", EButton::AD);
    panel.m_coefficientOfScaleText = LabelOf(*panel.m_AdButton);
    // The frame is made without a close button of its own, so this one takes that role for the
    // panel.
    panel.CloseButton =
        TextButton(frame.body, "Collect", "SID_GET_X3", EButton::SECONDARY, Sized(Theme::kButtonWidth, 116));
    return panel;
}

}  // namespace Nerin
