/*
 * Builds the popup that opens on the map at a star, with a portrait, a level badge and buttons for
 * upgrading. The root carries a world-space canvas and the UpgradeCanvas, and stays active.
 * Everything visible is under its Content child, which is scaled and switched on and off.
 * OpenOnScreen sits on that child, so each showing places it anew.
 */
#include "app/screens/UpgradePopup.h"

#include "app/map/MapLook.h"
#include "app/ui/Buttons.h"
#include "game/screens/UpgradeCanvas.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"

namespace Nerin {
namespace {

using namespace Ui;

// In the popup's own units, of which the screen is 1600 high.
constexpr float kCircleSize = 290;
// Half the width is 165, so the side margins of 180 in kRoom leave 15 beside a button.
constexpr Vec2 kButtonSize{330, 104};
// A button's top is at -226 + 52 = -174, which clears the bottom of the level badge at -161 by 13.
constexpr float kButtonY = -226;
/// How far the star has to be from the screen's edges for all of the popup to show, clear of the HUD's bars.
constexpr Margins kRoom{.left = 180, .bottom = 440, .right = 180, .top = 400};

/// Each time that its object is shown, moves it off the star as far as that takes.
class OpenOnScreen : public Component {
private:
    void OnEnable() override { m_bPlaced = false; }

    void OnLateFrame() override {
        // The exchange lets just the first late frame after each showing through. Later moves of
        // the camera don't shift the content within the popup.
        if (std::exchange(m_bPlaced, true))
            return;

        // Measured in the parent's space, because the content's own scale starts at zero and its
        // position is what gets changed here.
        const SceneObject& root = *Object().Parent();
        const Rect view = View::Current().Bounds();
        const Vec2 least = Vec2(root.WorldToLocal({view.min, 0})) + Vec2(kRoom.left, kRoom.bottom);
        const Vec2 most = Vec2(root.WorldToLocal({view.max, 0})) - Vec2(kRoom.right, kRoom.top);
        // Zero is the star itself, so with enough room nothing moves. If the left edge of the view
        // is at -100, least.x is 80 and the content shifts 80 to the right. The view has to span
        // at least 360 by 840 units, or least would exceed most.
        Object().SetLocalPosition({glm::clamp(Vec2(0), least, most), 0});
    }

    bool m_bPlaced = false;
};

void AddPortrait(UpgradeCanvas& a_popup, SceneObject& a_parent) {
    SceneObject& circle = Group(a_parent, "Circle", Sized(kCircleSize, kCircleSize));
    a_popup.m_upgradeCircle = circle;
    // A negative inset grows the picture by 110 on each side, to 510 across, so the shadow shows
    // round the circle.
    Picture(circle, "Shadow", "UI[Glow]", Fill(-110), Theme::kNight);
    Picture(circle, "Rim", "UI[Circle]", Fill(), Theme::kMutedText);
    Picture(circle, "Disc", "UI[Circle]", Fill(5), Theme::kPanel);
    Halo(circle, Fill(5), Theme::kSky);

    const Spot ball = At({0, -6}, Vec2(138));
    a_popup.m_pomkinIcon = Character(a_parent, "Body", ball, "", "Faces/Happy");
    SceneObject& body = a_popup.m_pomkinIcon->Object();
    a_popup.m_faceAnimator = body.GetInChildren<Animator>(EInactive::INCLUDE);
    a_popup.m_hatIcon = Picture(body, "Hat", "", Fill()).AroundPivot();
    a_popup.m_itemIcon = Picture(body, "Item", "", Fill()).AroundPivot();

    // Centred at -145 + 14 = -131, so the badge straddles the circle's lower edge.
    SceneObject& badge = Card(a_parent, "Badge", At({0, -kCircleSize / 2 + 14}, {170, 60}), Theme::kCard, 30);
    a_popup.m_levelText = Amount(badge, "Level", Fill(8), 32, "Icons[Star]", Theme::kText);
}

Label& AddPrice(const Button& a_button, float a_width, Color a_ink) {
    SceneObject& face = FaceOf(a_button);
    Picture(face, "Coin", "Icons[Coin]", Sized(46, 46));
    return Text(face, "Price", "", Sized(0, 0), 40, a_ink).FitWidth(a_width);
}

void AddButtons(UpgradeCanvas& a_popup, SceneObject& a_parent) {
    // Both buttons share this spot, so they are meant to be shown one at a time.
    const Spot spot = At({0, kButtonY}, kButtonSize);

    Button& pay = BlankButton(a_parent, "Pay", EButton::MAIN, spot);
    Picture(FaceOf(pay), "Up", "Icons[Upgrade]", Sized(46, 46), InkOf(EButton::MAIN));
    a_popup.m_upSoftButton = pay;
    // The arrow, the coin and a price of 150 take 242 of the button's 330, which leaves 88 for
    // gaps and edges.
    a_popup.m_priceText = AddPrice(pay, 150, InkOf(EButton::MAIN));

    Button& ad = BlankButton(a_parent, "WatchAd", EButton::AD, spot);
    a_popup.m_upAdButton = ad;
    a_popup.m_adPriceText = AddPrice(ad, 146, InkOf(EButton::AD));
    Strike(a_popup.m_adPriceText->Object());
}

}  // namespace

void AddUpgradePopup(SceneObject& a_scene) {
    SceneObject& root = a_scene.AddChild("Upgrade");
    root.Add<Canvas>(ECanvasSpace::WORLD, MapLook::POPUP);
    auto& popup = root.Add<UpgradeCanvas>();
    // The scale is read from the component, so the component has to be added first.
    root.SetLocalScale(popup.m_minScale);

    SceneObject& content = Group(root, "Content", Sized(0, 0));
    content.Add<OpenOnScreen>();
    AddPortrait(popup, content);
    AddButtons(popup, content);

    popup.m_scalableT = content;
    content.SetLocalScale(0);
    content.SetActive(false);
}

}  // namespace Nerin
