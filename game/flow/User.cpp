/*
 * Loads the profile and the best event result when a scene starts, changes them in memory, and
 * writes both back together in Save. BeginPlay has to run first, because it replaces both records
 * and then subscribes to the loaded inventory; EndPlay takes that subscription off again.
 * Recording a run or dropping an elapsed event waits for a later Save, while adding items saves at
 * once and ValidateBestTime works on storage directly.
 */
#include "game/flow/User.h"

#include <algorithm>

#include "game/events/EventData.h"
#include "game/flow/Constants.h"
#include "game/flow/GameInstance.h"
#include "game/flow/NerinExtra.h"
#include "toolkit/core/Persistence.h"

namespace Nerin {

using Orlix::Persistence;
namespace SaveKeys = Constants::SaveKeys;

void User::BeginPlay() {
    uData = UserData::Load();
    uData.inv.e_onItemChange.Add(this, &User::OnItemChanged);
    bestEventData = Persistence::GetEncrypted<std::optional<BestEventData>>(SaveKeys::BEST_EVENT_TIME);

    // Checked only just after launch, so a scene loaded later in the same session keeps an event
    // map as its current one.
    if (GameInstance::JustLaunched() && IsEventMode(uData.continentCode)) {
        // With no continent to go back to, the event could never be left.
        const EGameMode continent = NerinExtra::GetNonEventMode(uData.continentByOpenIdx);
        uData.continentCode = continent == EGameMode::NONE ? UserData::kFirstContinent : continent;
    }
}

void User::EndPlay() {
    uData.inv.e_onItemChange.Remove(this, &User::OnItemChanged);
}

void User::OnItemChanged(const Orlix::Item& a_current, int a_delta, bool a_bNewItem) {
    eventOnItemChange.Raise(a_current, a_delta, a_bNewItem);
}

void User::Save() const {
    Persistence::SaveEncrypted(SaveKeys::USER_DATA, uData);
    Persistence::SaveEncrypted(SaveKeys::BEST_EVENT_TIME, bestEventData);
}

void User::SetCurrentModeIndex() {
    uData.MarkOpened(uData.continentCode);
}

void User::AddItem(const Orlix::Item& a_item) {
    AddItem(std::vector{a_item});
}

void User::AddItem(const std::vector<Orlix::Item>& a_items) {
    uData.inv.Add(a_items);
    Save();
}

void User::DeleteMyElapsedEventData(const EventData* a_event) {
    // The erase is also the test: when the event's map was never marked as opened, the current map
    // is left alone too.
    if (!a_event || std::erase(uData.continentByOpenIdx, a_event->mode) == 0)
        return;

    if (uData.continentCode == a_event->mode)
        uData.continentCode = NerinExtra::GetNonEventMode(uData.continentByOpenIdx);
}

void User::ValidateBestTime(const EventData* a_event) {
    // A null event matches nothing, so the stored result is then discarded like one from another
    // event.
    if (!bestEventData || (a_event && bestEventData->startEventTime == a_event->startEventTime))
        return;

    const DateTime day = NerinExtra::ParseDateTime(bestEventData->startEventTime.value_or("")).Date();
    // Both sides are whole UTC days. A run from yesterday's event is copied to the archive keys
    // before the deletion below; one from two days ago is only deleted.
    if (day == DateTime::UtcNow().Date().AddDays(-1)) {
        Persistence::SaveEncrypted(SaveKeys::PREVIOUS_BEST_EVENT_TIME, bestEventData);
        if (const auto board = Persistence::GetEncrypted<std::optional<TopOpponents>>(SaveKeys::TOP_TEN_BEST))
            Persistence::SaveEncrypted(SaveKeys::PREV_TOP_TEN_BEST, board);
    }
    Persistence::DeleteEncrypted(SaveKeys::BEST_EVENT_TIME);
    Persistence::DeleteEncrypted(SaveKeys::TOP_TEN_BEST);
    bestEventData.reset();
}

void User::SaveBestTime(int a_completedSectors, const EventData& a_event, int /*a_totalSectors*/) {
    BestEventData run;
    run.userBestTime = a_event.secondsToFinish - a_event.userTimeLeft;
    run.completedSectors = a_completedSectors;
    run.startEventTime = a_event.startEventTime;

    const auto rank = [](const BestEventData& a_run) {
        // Pairs compare by countries first, and the negated time makes a shorter run the greater
        // one: (5, -90) beats (5, -120), and both beat (4, -30). Widening before the negation
        // keeps it from overflowing. An exact tie keeps the earlier record.
        return std::pair(a_run.completedSectors, -int64_t{a_run.userBestTime});
    };
    if (!bestEventData || bestEventData->startEventTime != run.startEventTime || rank(run) > rank(*bestEventData))
        bestEventData = run;
}

}  // namespace Nerin
