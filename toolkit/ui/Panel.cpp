/*
 * Keeps the flags that let one animation run at a time, and passes the start and the end of a
 * close to the registered callbacks, which must be set before the first Close.
 */
#include "toolkit/ui/Panel.h"

namespace Orlix {

void Panel::Show() {
    if (IsShowingAnim || IsClosingAnim)
        return;
    IsShowingAnim = true;
    IsPanelShown = true;
    OnShowStart();
}

void Panel::Close() {
    if (IsShowingAnim || IsClosingAnim)
        return;
    IsClosingAnim = true;
    OnCloseStart();
}

void Panel::InitCloseCallbacksInUIManager(CloseStartCallback a_onStart, CloseFinishCallback a_onFinish) {
    PanelCloseStartCallback = std::move(a_onStart);
    PanelCloseFinishCallback = std::move(a_onFinish);
}

void Panel::OnShowFinish() {
    IsShowingAnim = false;
}

void Panel::OnCloseStart() {
    PanelCloseStartCallback(*this);
}

void Panel::OnCloseFinish() {
    // Cleared first, so that the callback already sees a closed panel.
    IsClosingAnim = false;
    IsPanelShown = false;
    PanelCloseFinishCallback(*this, IsDeleteOnClose());
}

}  // namespace Orlix
