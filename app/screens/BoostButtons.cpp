/*
 * Lays out two boost controls and hands their parts to the components that run them: a wide button
 * for speed or income, and a multiplier that slides in from the side. Parts for different states
 * are built together, such as a price and an ad badge, or an offer and a timer. The timer alone is
 * switched off here.
 */
#include "app/screens/BoostButtons.h"

#include "app/ui/Buttons.h"
#include "app/ui/Motion.h"
#include "game/screens/UIBoostButton.h"
#include "game/screens/UIBoostIncomeButton.h"
#include "toolkit/ui/UIButtonAnimation.h"
#include "toolkit/ui/UIShowHideElement.h"

namespace Nerin {

using namespace Ui;

UIBoostButton& AddBoostButton(SceneObject& a_row, BOOST a_boost) {
    // The name and the price share this left edge. The icon is 92 wide around 68, so it ends at
    // 114 and leaves a gap of 18.
    constexpr float kTextLeft = 132;
    const bool bSpeed = a_boost == BOOST::SPEED;

    SceneObject& root = Group(a_row, bSpeed ? "SpeedBoost" : "IncomeBoost", Sized(480, 144));
    auto& boost = root.Add<UIBoostButton>();
    boost.m_type = a_boost;
    boost.m_colors = {Theme::kMint, Theme::kAdButton};
    boost.m_frameImage = root.Add<Image>(Assets::GetSprite("UI[Button]")).Sliced();
    boost.m_button = MakeClickable(root);

    // The face is smaller than the root, so the root's coloured frame shows as a rim: 5 units on
    // three sides and 15 on the fourth.
    SceneObject& face = Plate(root, "Face", Fill({5, 15, 5, 5}), Theme::kWell, 39).Object();
    Picture(face, "Icon", bSpeed ? "Icons[Speed]" : "Icons[Income]", At(Anchor::kLeft, {68, 0}, {92, 92}));
    Translated(face, "Name", bSpeed ? "SID_BOOST_SPEED" : "SID_BOOST_INCOME",
               Docked(Anchor::kLeft, {kTextLeft, 29}, {190, 48}), Theme::kCaptionSize, Theme::kMutedText)
        .SingleLine()
        .Align(Anchor::kLeft);
    boost.m_percent =
        Text(face, "Percent", "", At(Anchor::kRight, {-82, 29}, {116, 48}), 36).SingleLine().Align(Anchor::kRight);

    boost.m_amount = Amount(face, "Price", Docked(Anchor::kLeft, {kTextLeft, -24}, {250, 52}), 40);
    // The layout sits on the label's parent, so the alignment is set there; a short price then
    // still starts under the name.
    boost.m_amount->Object().Parent()->Require<Layout>().Align(Anchor::kLeft);
    boost.m_priceCrossImage = Strike(boost.m_amount->Object());

    boost.m_adImage = Plate(face, "Ad", At(Anchor::kRight, {-54, -25}, {68, 52}), Theme::kAdButton, 20);
    Picture(boost.m_adImage->Object(), "Icon", "Icons[Ad]", Fill(7));
    return boost;
}

UIBoostIncomeButton& AddMultiplierButton(SceneObject& a_parent) {
    SceneObject& root = Group(a_parent, "Multiplier", Docked(Anchor::kTopRight, {0, 0}, {312, 148}));
    auto& multiplier = root.Add<UIBoostIncomeButton>();
    multiplier.m_hideElement = SlideIn(root, {480, 0});
    SceneObject& body = Group(root, "Body");

    Button& offer = BlankButton(body, "Offer", EButton::AD, Fill());
    // A press scales the whole body, so the description, which is not part of the offer's button,
    // moves with it.
    offer.Object().Require<Orlix::UIButtonAnimation>().transformToScale = body;
    FaceOf(offer).Rect().Stretch({20, 54, 20, 10});
    multiplier.m_mainButton = offer;
    multiplier.m_offerParent = offer.Object();
    multiplier.m_coeffText = Text(FaceOf(offer), "Factor", "", Sized(0, 0), 62).FitWidth(110);

    SceneObject& timer = Plate(body, "Timer", Fill({.bottom = 6}), Theme::kGlass, 44).Object();
    // The timer lies over the offer and must catch the pointer itself, or a press could fall
    // through to whatever is beneath.
    timer.Require<Image>().m_bRaycastTarget = true;
    timer.SetActive(false);
    Outline(timer, "Rim", Fill(), Theme::kMint, 44);
    multiplier.m_timerGameObject = timer;
    multiplier.m_timerText = Text(timer, "Left", "", At({0, 22}, {204, 64}), 44, Theme::kMint).SingleLine();

    // Belongs to the body and not to the offer or the timer, so it stays when one of them gives
    // way to the other.
    multiplier.m_descriptionText = Text(body, "Description", "", At({0, -32}, {276, 44}), 28).SingleLine();
    return multiplier;
}

}  // namespace Nerin
