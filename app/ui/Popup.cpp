/*
 * Builds the common shell of a popup round a panel component. Popup fills in the panel's own
 * fields (background, scaled window, canvas group, close button) and returns the parts that the
 * caller fills. When no body height is given, FitToBody ties the window's height to the body's
 * column.
 */
#include "app/ui/Popup.h"

namespace Nerin::Ui {
namespace {

constexpr float kHeaderHeight = 176;
constexpr float kCloseInset = 36;

/// Keeps a window as high as its header, its body and the padding below.
class FitToBody : public Component {
public:
    Ref<Layout> m_body;

private:
    void OnEnable() override { Fit(); }
    // Again in each frame, since the body's items may change while the popup is open.
    void OnLateFrame() override { Fit(); }

    void Fit() const {
        // The layout must run before its size is read. A body 500 high then gives 176 + 500 + 56 =
        // 732.
        m_body->Apply();
        const float height = kHeaderHeight + m_body->Object().Rect().Size().y + Theme::kPadding;
        if (Object().Rect().Size().y != height)
            Object().Rect().SetHeight(height);
    }
};

Button& AddCloseButton(SceneObject& a_window) {
    // 36 + 96 / 2 = 84 from the top and right edges. The button is 112 wide, so 28 stay free
    // beside it, while the visible disc is only 84 wide.
    constexpr float kMiddle = kCloseInset + Theme::kSmallestTarget / 2;
    SceneObject& button = Group(a_window, "Close", At(Anchor::kTopRight, Vec2(-kMiddle), Vec2(Theme::kIconButtonSize)));
    Picture(button, "Disc", "UI[Circle]", Fill(14), Theme::kWell.WithAlpha(0.7f));
    Picture(button, "Icon", "Icons[Close]", Fill(36), Theme::kMutedText);
    return MakeClickable(button);
}

}  // namespace

PopupFrame Popup(Orlix::PopupPanel& a_panel, const PopupStyle& a_style) {
    SceneObject& root = a_panel.Object();
    root.Rect().Stretch();
    // Off before anything is added: FitToBody uses m_body as soon as it is enabled, but gets it
    // only after Add returns.
    root.SetActive(false);
    a_panel.DeleteOnClose = !a_style.bKeep;

    SceneObject& background = Group(root, "Background");
    a_panel.Background = background.Add<Image>(Theme::kNight.WithAlpha(a_panel.BackgroundAlpha));
    background.Add<Button>();

    const Vec2 size{a_style.width, kHeaderHeight + a_style.bodyHeight + Theme::kPadding};
    SceneObject& window = Window(root, "Window", At({0, -Theme::kBannerHeight / 4}, size));
    a_panel.ScalableRect = window;
    a_panel.InnerCGroup = window.Add<CanvasGroup>();

    // Taken off on both sides, so that the title stays centred: 36 + 112 + 16 = 164 leaves 900 -
    // 328 = 572 for it.
    const float titleMargin =
        a_style.bCloseButton ? kCloseInset + Theme::kIconButtonSize + Theme::kSmallGap : Theme::kPadding;
    const Spot titleSpot = Docked(Anchor::kTop, {0, -24}, {a_style.width - 2 * titleMargin, 124});
    Label& title = a_style.titleSid.empty()
                       ? Text(window, "Title", "", titleSpot, Theme::kTitleSize)
                       : Translated(window, "Title", a_style.titleSid, titleSpot, Theme::kTitleSize);

    const float bodyWidth = a_style.width - 2 * Theme::kPadding;
    SceneObject& body =
        Group(window, "Body", Docked(Anchor::kTop, {0, -kHeaderHeight}, {bodyWidth, a_style.bodyHeight}));
    if (a_style.bodyHeight == 0)
        window.Add<FitToBody>().m_body = body.Add<Layout>().Column(Theme::kGap).FitContent();

    if (a_style.bCloseButton)
        a_panel.CloseButton = AddCloseButton(window);
    // The frame holds references into the popup, so it must not be used once the popup is deleted.
    return {window, title, body, bodyWidth};
}

}  // namespace Nerin::Ui
