// The HUD's operations for the timed event.

#include "game/events/UIEventButton.h"
#include "game/events/UIEventOverPanel.h"
#include "game/events/UIEventPanel.h"
#include "game/events/UIEventTimer.h"
#include "game/events/UILeaderboard.h"
#include "game/events/UIProlongEventPanel.h"
#include "game/flow/GameInstance.h"
#include "game/screens/GameUI.h"
#include "platform/Assets.h"
#include "platform/Button.h"
#include "toolkit/ui/UIRateUs.h"

namespace Nerin {
namespace {

/// The last link is seen to grow before the popup covers it.
constexpr double kEventOverDelay = 1;

}  // namespace

// The flag is read once, so the event controls and the ordinary ones are switched to opposite
// states.
void GameUI::SetEventUI() {
    const bool bEvent = GameInstance::IsEvent();
    m_closeEventButton->Object().SetActive(bEvent);
    m_eventTimer->Object().SetActive(bEvent);
    m_eventButton->Object().SetActive(!bEvent);
    m_galleryButton->Object().SetActive(!bEvent);
    m_spaceButton->Object().SetActive(!bEvent);

    // This comes after the switch above, so the widget that starts is the one that has just been
    // made active.
    if (bEvent)
        m_eventTimer->BeginPlay();
    else
        m_eventButton->BeginPlay();
}

Task GameUI::ShowEventPanel(float a_delay) {
    if (a_delay > 0)
        co_await Seconds(a_delay);
    // The look comes after the wait, so a panel that appeared during the delay also ends the call.
    if (m_panelsSpwanParent->GetInChildren<UIEventPanel>())
        co_return;

    const Ref<SceneObject> instance =
        co_await Assets::Instantiate(*this, m_eventPanelReference, m_panelsSpwanParent.Get());
    // An instance that is missing, or that lacks the component, leaves nothing to show and ends
    // the task quietly.
    if (auto* panel = instance ? instance->Get<UIEventPanel>() : nullptr)
        panel->Show();
}

void GameUI::ShowLeaderboard(bool a_showPrev) {
    (a_showPrev ? m_leaderboardPanelPrev : m_leaderboardPanel)->Show(a_showPrev);
}

Task GameUI::ShowEventTimerElapsed() {
    const Ref<SceneObject> instance = co_await Assets::Instantiate(*this, m_prolongEventPanelRef, &Object());
    if (auto* panel = instance ? instance->Get<UIProlongEventPanel>() : nullptr)
        panel->Show();
}

// The event data is taken by value, so the coroutine still holds its own copy after both waits.
Task GameUI::ShowEventOverPanel(EventData a_eventData, int a_seconds) {
    co_await Seconds(kEventOverDelay);
    const Ref<SceneObject> instance = co_await Assets::Instantiate(*this, m_eventOverPanelReference, &Object());
    if (auto* panel = instance ? instance->Get<UIEventOverPanel>() : nullptr)
        panel->Show(a_eventData, a_seconds);

    // The timer is stopped and hidden even when no panel could be made, because this stands
    // outside the condition.
    m_eventTimer->EndPlay();
    m_eventTimer->Object().SetActive(false);
}

Task GameUI::OnCloseEventClick() {
    const Ref<SceneObject> instance = co_await Assets::Instantiate(*this, m_sureClosePanelReference, &Object());
    // The answers lead in opposite directions: yes merely closes the question, and no is the one
    // that closes the event.
    if (auto* question = instance ? instance->Get<Orlix::UIRateUs>() : nullptr)
        question->Toggle(true, /*a_onYes=*/Bind(question, &Orlix::UIRateUs::Close),
                         /*a_onNo=*/&GameInstance::CloseEvent);
}

}  // namespace Nerin
