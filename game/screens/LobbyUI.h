#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/DateTime.h"

class CanvasGroup;
class RectTransform;

namespace Orlix {
class UIShowHideElement;
}

namespace Nerin {

class AdsBreakPanel;
class UIBoostButton;
class UIBoostIncomeButton;

/// The bars above and below the map, with the boosts, the income multiplier and the ads break.
class LobbyUI : public Component {
public:
    /// The anchored y at which the upper panel leaves room for the banner.
    static constexpr float kBelowBanner = -256;

    Ref<CanvasGroup> m_upperCanvasGroup;
    Ref<CanvasGroup> m_lowerCanvasGroup;
    Ref<SceneObject> m_upperPart;
    std::vector<Ref<UIBoostButton>> m_boosts;
    Ref<AdsBreakPanel> m_breakPanel;
    Ref<RectTransform> m_upperPanel;
    /// Authored off the screen, where they stay until Appear.
    std::vector<Ref<Orlix::UIShowHideElement>> m_lobbyParts;
    Ref<UIBoostIncomeButton> m_boostIncomeButton;

    void BeginPlay();
    /// Slides the bars in, and has the offline income offered.
    void Appear();
    void OpenAdsBreak();
    void RestoreSavedBoost(int a_adsCoeff, DateTime a_timeToFinishBoost);

    void StartLevel();
    void SetActive(bool a_active);
    /// Blocked bars let the pointer through.
    void Block(bool a_blocked);
    void SetUpperPanel(bool a_bHasBanner);
};

}  // namespace Nerin
