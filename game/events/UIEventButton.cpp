/*
 * Reveals the event button once enough continents are entered, opens the event panel by itself if
 * it was not yet shown that day, and loads the current event's art. BeginPlay also subscribes to
 * the controller's elapsed event, which loads the art again, and EndPlay takes the subscription
 * back.
 */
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
#include "toolkit/core/StoredMoment.h"
#include "toolkit/ui/UIShowHideElement.h"

namespace Nerin {
namespace {

constexpr float kDailyIntroDelay = 2;

bool WasIntroShownToday() {
    constexpr const char* kKey = Constants::SaveKeys::LAST_SHOWN_EVENT_PANEL_TIME;
    const DateTime stored = Orlix::Persistence::GetTimeFromPersistByKey(kKey);
    // It is set to the moment at which the panel shows, never later.
    const DateTime shown = Orlix::BoundStoredMoment(kKey, stored, TimeSpan());
    if (shown != stored)
        Orlix::Persistence::SaveTimeToPersist(kKey, shown);
    // Compares UTC dates, not elapsed hours: a panel shown at 23:59 UTC counts as yesterday's two
    // minutes later.
    return shown.Date() >= DateTime::UtcNow().Date();
}

}  // namespace

void UIEventButton::BeginPlay() {
    GameController& game = GameController::I();
    // Without Configs this is 0, a condition that any number of continents meets.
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
    // The scene may no longer have a controller at this point, and then there is nothing left to
    // unsubscribe from.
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
    // Reached only after the new art has been instantiated, so the old one stays in view while it
    // loads. The exchange stores the new object first and hands the old one over for destruction.
    Orlix::CustomDestroy(std::exchange(m_eventIconGO, art));
}

}  // namespace Nerin
