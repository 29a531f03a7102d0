/*
 * Fades the panel in and out, with the end of each tween calling the matching finish step. The
 * group blocks raycasts only from the end of the fade-in to the start of the fade-out, so a
 * half-visible panel takes no clicks.
 */
#include "toolkit/ui/BigPanel.h"

#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/SceneObject.h"

namespace Orlix {

namespace {
constexpr float kFadeSeconds = 0.4f;
}

void BigPanel::OnFirstFrame() {
    if (CloseButton)
        CloseButton->e_onClick.Add(this, &BigPanel::Close);
}

void BigPanel::OnShowStart() {
    Object().SetActive(true);
    CGroup->SetBlocksRaycasts(false).SetAlpha(0);
    TweenFade(CGroup, 1, kFadeSeconds).OnComplete(Bind(this, &BigPanel::OnShowFinish));
}

void BigPanel::OnShowFinish() {
    CGroup->SetBlocksRaycasts(true);
    Panel::OnShowFinish();
}

void BigPanel::OnCloseStart() {
    CGroup->SetBlocksRaycasts(false);
    TweenFade(CGroup, 0, kFadeSeconds).OnComplete(Bind(this, &BigPanel::OnCloseFinish));
    Panel::OnCloseStart();
}

}  // namespace Orlix
