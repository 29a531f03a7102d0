/*
 * Builds two kinds of toast on a canvas of their own. The reward toast is made once and kept by
 * the HUD, while general messages come from a template that UIPopUps knows by its address.
 * MakeToast gives both their plate, rim and movement, and the caller then has to set Description.
 */
#include "app/screens/Toasts.h"

#include "app/ui/Motion.h"
#include "app/ui/Widgets.h"
#include "game/screens/GameUI.h"
#include "game/screens/UISoftResView.h"
#include "toolkit/ui/UIPopUps.h"
#include "toolkit/ui/UIPopupMessage.h"
#include "toolkit/ui/UIShowHideElement.h"

namespace Nerin {
namespace {

using namespace Ui;

constexpr char kToastAddress[] = "UI/InfoPanel";

/// Makes a rectangle a toast that rises into its place as it grows. It is opaque, as toasts may lie on each other.
Orlix::UIPopupMessage& MakeToast(SceneObject& a_root, Color a_rim) {
    constexpr float kRadius = 48;
    Plate(a_root, "Plate", Fill(), Theme::kPanel, kRadius);
    Outline(a_root, "Rim", Fill(), a_rim, kRadius);
    // Scale zero is where the growth starts, and bScale below makes the slide animate it.
    a_root.SetLocalScale(0);
    a_root.SetActive(false);

    auto& toast = a_root.Add<Orlix::UIPopupMessage>();
    toast.SHE = SlideIn(a_root, {0, -60});
    toast.SHE->bScale = true;
    toast.SHE->DisableAfterHide = true;
    toast.SHE->Duration = 0.22f;
    toast.SHE->Ease = EEase::OUT_CUBIC;
    return toast;
}

void BuildToast(SceneObject& a_root) {
    a_root.Rect().Place(Anchor::kBottom, {0, 300}, {860, 132});
    auto& toast = MakeToast(a_root, Theme::kRose);
    toast.Description = Text(a_root, "Message", "", Fill(Margins::Symmetric(40, 12)));
}

Orlix::UIPopupMessage& AddRewardToast(SceneObject& a_parent) {
    // Placed 200 higher than BuildToast's root, so the two don't overlap at rest.
    SceneObject& root = Group(a_parent, "RewardToast", At(Anchor::kBottom, {0, 500}, {700, 220}));
    auto& toast = MakeToast(root, Theme::kMint);
    toast.Description = Text(root, "Message", "", At({0, 52}, {620, 64})).SingleLine();
    // The amount is shown by a UISoftResView on the toast's own root, apart from the message above
    // it.
    root.Add<UISoftResView>().m_resText = Amount(root, "Reward", At({0, -36}, {620, 96}), 68);
    return toast;
}

}  // namespace

void AddToasts(GameUI& a_hud) {
    SceneObject& area = SafeArea(ScreenCanvas(a_hud.Object(), "Toasts", Theme::Order::kToasts));
    a_hud.m_interIncomePopup = AddRewardToast(area);
    a_hud.InfoPanels = area.Add<Orlix::UIPopUps>();
    a_hud.InfoPanels->InfoPanelRef = kToastAddress;
}

void RegisterToast() {
    Assets::RegisterTemplate(kToastAddress, BuildToast);
}

}  // namespace Nerin
