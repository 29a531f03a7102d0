/*
 * Presents the current event and leads to its map or to the leaderboards. Show brings the
 * controller up to date, takes a copy of the event, fills the texts and starts the timer; Close
 * stops the timer and drops the subscription. The play button hands EnterEvent to the loader,
 * which switches the game mode and reloads the scene.
 */
#include "game/events/UIEventPanel.h"

#include "game/events/EventLook.h"
#include "game/events/EventsController.h"
#include "game/events/UIEventTimer.h"
#include "game/flow/Constants.h"
#include "game/flow/GameController.h"
#include "game/flow/GameInstance.h"
#include "game/screens/GameUI.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "toolkit/core/Persistence.h"
#include "toolkit/core/TimerFormat.h"
#include "toolkit/data/Locale.h"
#include "toolkit/ui/UILoaderBetween.h"

namespace Nerin {

using Orlix::Locale;

void UIEventPanel::OnCreate() {
    m_playButton->e_onClick.Add(this, [this] { Orlix::UILoaderBetween::Show(Bind(this, &UIEventPanel::EnterEvent)); });
    m_leaderboardButton->e_onClick.Add(this, [] { GameController::I().gameUI->ShowLeaderboard(false); });
    m_prevLeaderboardButton->e_onClick.Add(this, [] { GameController::I().gameUI->ShowLeaderboard(true); });
}

void UIEventPanel::Show() {
    PopupPanel::Show();

    EventsController& events = *GameController::I().eventsController;
    // Has to come before CurrentEvent(), or the panel could present an event whose day is already
    // over.
    events.CatchUpWithClock();
    m_eData = events.CurrentEvent();
    m_eventTimer->BeginPlay();
    events.e_onElapsedEvent.Add(this, &UIEventPanel::OnElapsedEvent);

    // A run has begun once part of the budget is used. With 600 of 600 seconds left the button
    // says play; with 540 it says continue, and the description names 540.
    const bool bBegun = m_eData.userTimeLeft < m_eData.secondsToFinish;
    const int budget = bBegun ? m_eData.userTimeLeft : m_eData.secondsToFinish;
    m_descText->SetText(Locale::Format("SID_EVENT_Desc", Orlix::TimerFormat::ShortTime(budget)));
    m_playButtonText->SetText(Locale::GetText(bBegun ? "SID_CONTINUE" : "SID_PLAY"));
    EventLook::Show(m_eData.mode, *m_title, *m_eventIcon);

    // The event button reads this moment to decide on its daily intro, so opening the panel by
    // hand also counts as today's showing.
    Orlix::Persistence::SaveTimeToPersist(Constants::SaveKeys::LAST_SHOWN_EVENT_PANEL_TIME, DateTime::UtcNow());
}

void UIEventPanel::Close() {
    PopupPanel::Close();
    if (EventsController* events = EventsController::OfScene()) {
        m_eventTimer->EndPlay();
        events->e_onElapsedEvent.RemoveAll(*this);
    }
}

void UIEventPanel::OnElapsedEvent() {
    // Only the picture is cleared; the title and the texts stay until the next Show.
    m_eventIcon->SetSprite(nullptr);
}

void UIEventPanel::EnterEvent() {
    // The run will count for the event of the day on which it begins, so it has to be on that event's map.
    EventsController& events = *GameController::I().eventsController;
    events.CatchUpWithClock();
    // The mode is switched before the reload, so that the scene comes up in the event's mode.
    GameInstance::I().SwitchGameMode(events.CurrentEvent().mode);
    GameInstance::I().ReloadScene();
}

}  // namespace Nerin
