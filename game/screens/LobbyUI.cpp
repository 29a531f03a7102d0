/*
 * Starts the lobby's bars and passes requests on to the widgets they hold. BeginPlay switches the
 * object on, unblocks both canvas groups and initialises the boosts, then subscribes to the
 * interstitial cooldown, whose end opens the ads break. The bars slide in separately, on Appear.
 */
#include "game/screens/LobbyUI.h"

#include "game/flow/GameController.h"
#include "game/flow/GameInstance.h"
#include "game/screens/AdsBreakPanel.h"
#include "game/screens/UIBoostButton.h"
#include "game/screens/UIBoostIncomeButton.h"
#include "platform/CanvasGroup.h"
#include "toolkit/ui/UIShowHideElement.h"

namespace Nerin {

void LobbyUI::BeginPlay() {
    StartLevel();
    GameInstance::I().onInterstitialCooldownElapsed.Add(this, &LobbyUI::OpenAdsBreak);
    SetUpperPanel(true);
}

void LobbyUI::Appear() {
    for (const auto& part : m_lobbyParts)
        part->Show(/*a_bFromHidden=*/true);
    GameController::I().CheckOfflineIncome();
}

void LobbyUI::OpenAdsBreak() {
    m_breakPanel->Init();
}

void LobbyUI::RestoreSavedBoost(int a_adsCoeff, DateTime a_timeToFinishBoost) {
    m_boostIncomeButton->Restore(a_adsCoeff, a_timeToFinishBoost);
}

void LobbyUI::StartLevel() {
    SetActive(true);
    Block(false);
    for (const auto& boost : m_boosts)
        boost->Init();
}

void LobbyUI::SetActive(bool a_active) {
    Object().SetActive(a_active);
    // Switching off leaves the upper part's own flag as it was.
    if (a_active)
        m_upperPart->SetActive(true);
}

void LobbyUI::Block(bool a_blocked) {
    m_upperCanvasGroup->SetBlocksRaycasts(!a_blocked);
    m_lowerCanvasGroup->SetBlocksRaycasts(!a_blocked);
}

void LobbyUI::SetUpperPanel(bool a_bHasBanner) {
    // Only y changes, and false does not move the panel back.
    if (a_bHasBanner)
        m_upperPanel->SetAnchoredPosition({m_upperPanel->AnchoredPosition().x, kBelowBanner});
}

}  // namespace Nerin
