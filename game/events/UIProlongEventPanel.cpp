/*
 * Handles the choice between watching an ad for more time and leaving the event. Only a watched ad
 * unpauses the game, closes the popup and prolongs the event; otherwise the popup stays open with
 * the game paused, and the player can choose again.
 */
#include "game/events/UIProlongEventPanel.h"

#include "game/events/EventsController.h"
#include "game/flow/Constants.h"
#include "game/flow/GameController.h"
#include "game/flow/GameInstance.h"
#include "platform/Button.h"

namespace Nerin {

void UIProlongEventPanel::OnCreate() {
    m_prolongButton->e_onClick.Add(this, &UIProlongEventPanel::OnProlongClick);
    m_exitButton->e_onClick.Add(this, &UIProlongEventPanel::OnExitClick);
}

void UIProlongEventPanel::OnExitClick() {
    // Unpaused even when there is no continent to go back to and the player stays here.
    GameInstance::PauseGame(false);
    GameInstance::CloseEvent();
}

void UIProlongEventPanel::OnProlongClick() {
    GameInstance::ShowRewardedWithSubstitution(Object(), Bind(this, &UIProlongEventPanel::OnAdFinished),
                                               Constants::Ads::PROLONG_EVENT);
}

void UIProlongEventPanel::OnAdFinished(bool a_bWatched) {
    if (!a_bWatched)
        return;

    GameInstance::PauseGame(false);
    Close();
    GameController::I().eventsController->ProlongEvent();
}

}  // namespace Nerin
