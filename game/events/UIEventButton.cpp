#include "game/events/UIEventButton.h"

#include "game/events/EventLook.h"
#include "game/events/EventsController.h"
#include "game/events/UIEventTimer.h"
#include "game/flow/Configs.h"
#include "game/flow/Constants.h"
#include "game/flow/GameController.h"
#include "game/flow/User.h"
#include "game/screens/GameUI.h"
#include "platform/Assets.h"
#include "toolkit/core/ExtensionMethods.h"
#include "toolkit/core/Persistence.h"
#include "toolkit/ui/UIShowHideElement.h"

namespace Nerin {
namespace {

constexpr float kDailyIntroDelay = 2;

bool WasIntroShownToday() {
    const DateTime shown =
        Orlix::Persistence::GetTimeFromPersistByKey(Constants::SaveKeys::LAST_SHOWN_EVENT_PANEL_TIME);
    return shown.Date() >= DateTime::UtcNow().Date();
}

}  // namespace

void UIEventButton::BeginPlay() {
    GameController& game = GameController::I();
    m_conditionAmount = Configs::GetConditionForEventAvailable();
    if (std::ssize(game.User().uData.continentsData) >= m_conditionAmount) {
        m_showHide->Show(false);
        if (!WasIntroShownToday())
            game.gameUI->ShowEventPanel(kDailyIntroDelay);
    }

    LoadArt();
    m_eventTimer->BeginPlay();
    game.eventsController->e_onElapsedEvent.Add(this, &UIEventButton::OnElapsedEvent);
}

void UIEventButton::EndPlay() {
    if (EventsController* events = EventsController::OfScene()) {
        m_eventTimer->EndPlay();
        events->e_onElapsedEvent.RemoveAll(*this);
    }
}

void UIEventButton::OnButtonClick() {
    GameController::I().gameUI->ShowEventPanel(0);
}

Task UIEventButton::LoadArt() {
    const EGameMode mode = GameController::I().eventsController->CurrentEvent().mode;
    const Ref<SceneObject> art =
        co_await Assets::Instantiate(*this, EventLook::ButtonArtAddress(mode), m_eventIconParent.Get());
    Orlix::CustomDestroy(std::exchange(m_eventIconGO, art));
}

}  // namespace Nerin
