#pragma once

#include "toolkit/ui/PopupPanel.h"

namespace Nerin {

/// Offers more time for an ad when a run's budget is spent. The game stays paused until the run is prolonged or Exit
/// is tapped, and the popup has no other way out.
class UIProlongEventPanel : public Orlix::PopupPanel {
public:
    Ref<Button> m_prolongButton, m_exitButton;

private:
    void OnCreate() override;
    void OnProlongClick();
    void OnExitClick();
    void OnAdFinished(bool a_bWatched);
};

}  // namespace Nerin
