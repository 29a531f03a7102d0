/*
 * Shows the standings and slides their rows in one after another. Show brings the controller up to
 * date and calls Build when the rows belong to another event day. Build takes the chosen day's
 * event and best result, gets the standings from GenerateOpponents and replaces the rows.
 */
#include "game/events/UILeaderboard.h"

#include "game/events/EventLook.h"
#include "game/events/EventsController.h"
#include "game/events/Standings.h"
#include "game/events/UIPlayerView.h"
#include "game/flow/GameController.h"
#include "game/flow/User.h"
#include "platform/Layout.h"

namespace Nerin {

void UILeaderboard::Show(bool a_showPrev) {
    Show();
    m_isPreviousData = a_showPrev;

    EventsController& events = *GameController::I().eventsController;
    events.CatchUpWithClock();
    if (m_builtOn != events.CurrentEvent().startEventTime) {
        Build();
        // Noted only after Build has returned, so a build that throws is tried again at the next
        // Show.
        m_builtOn = events.CurrentEvent().startEventTime;
    }

    float delay = 0;
    for (const Ref<UIPlayerView>& row : allPlayerViews) {
        row->SlideIn(delay);
        // With a step of 0.05, the third row starts after 0.1 seconds.
        delay += deltaShow;
    }
}

void UILeaderboard::Build() {
    const GameController& game = GameController::I();
    m_eData = m_isPreviousData ? *EventsController::GetPrevEvent() : game.eventsController->CurrentEvent();
    const auto best = m_isPreviousData ? EventsController::GetPrevEventBestData() : game.User().bestEventData;
    EventLook::Show(m_eData.mode, *m_eventTitle, *m_eventIcon);

    for (const Ref<UIPlayerView>& row : std::exchange(allPlayerViews, {}))
        row->Object().DestroyNow();

    const Standings standings =
        GenerateOpponents(m_eData, best, m_isPreviousData ? EBoardDay::YESTERDAY : EBoardDay::TODAY);
    AddRows(standings.leaders);
    m_divider->SetActive(best.has_value());
    // Rows are added as the last children. Moving the divider to the end here puts it below the
    // leaders and above the far rows that follow.
    m_divider->SetAsLastSibling();
    AddRows(standings.far);
    m_rows->Apply();
}

void UILeaderboard::AddRows(const std::vector<Standing>& a_standings) {
    for (const Standing& standing : a_standings) {
        auto& row = Instantiate(m_playerView, &m_rows->Object()).Require<UIPlayerView>();
        row.Init(standing.place, standing.bPlayer, standing.sectors, m_eData.totalSectors, standing.seconds,
                 standing.name);
        allPlayerViews.push_back(row);
    }
}

}  // namespace Nerin
