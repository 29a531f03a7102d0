/*
 * Tracks a quest's progress towards its targets and tells subscribers about it. A store change
 * enters through ItemChange, which filters it by the quest's aim, goes to the state for the
 * arithmetic, and ends in Announce, which raises the events. CreateQuest starts from the saved
 * state if there is one.
 */
#include "toolkit/progression/Quest.h"

#include <algorithm>

#include "platform/Random.h"
#include "toolkit/core/Saturating.h"

namespace Orlix {

QuestState::QuestState(const QuestData& a_data) : id(a_data.id) {
    for (const Item& requirement : a_data.requirements) {
        // Drawn once and then kept in the state, so a saved quest keeps its target. An amount of 3
        // with a max of 6 gives 3, 4 or 5; with a max of 0 it gives 3.
        const int target = requirement.max > 0 ? Random::Int(requirement.amount, requirement.max) : requirement.amount;
        progress.push_back({requirement.type, requirement.id, 0, target});
    }
}

bool QuestState::IsComplete() const {
    // A quest without requirements counts as complete from the start.
    return std::all_of(progress.begin(), progress.end(),
                       [](const Item& a_item) { return a_item.amount >= a_item.max; });
}

const Item* QuestState::Get(std::string a_type, std::string a_id) const {
    return GetFirstWithTypeUID(progress, {std::move(a_type), std::move(a_id)});
}

const Item* QuestState::UpdateProgress(const Item& a_item, int a_delta) {
    const Item* tracked = GetFirstWithTypeUID(progress, a_item);
    return SetProgress({a_item.type, a_item.id, SaturatingAdd(tracked ? tracked->amount : 0, a_delta)});
}

const Item* QuestState::SetProgress(const Item& a_item) {
    Item* tracked = GetFirstWithTypeUID(progress, a_item);
    if (tracked)
        tracked->amount = a_item.amount;
    else
        Log::Error("Quest -> unable to update progress -> there is no progress items has been initialized");
    return tracked;
}

std::string Quest::IdWithoutPrefix() const {
    constexpr size_t kPrefixLength = std::string_view("QUEST_").size();
    // The min keeps substr from throwing on an id shorter than the prefix.
    return Id().substr(std::min(kPrefixLength, Id().size()));
}

void Quest::ItemChange(const Item& a_item, int a_delta) {
    if (!state.Has(a_item))
        return;
    // Spending 5 arrives as -5 and counts as 5. The negation saturates because the lowest int has
    // no positive counterpart.
    if (data.aim == QuestData::EQuestAim::ITEM_AMOUNT)
        SetProgress(a_item);
    else if (data.aim == QuestData::EQuestAim::DELTA_MINUS && a_delta < 0)
        UpdateProgress(a_item, SaturatingSubtract(0, a_delta));
    else if (data.aim == QuestData::EQuestAim::DELTA_PLUS && a_delta > 0)
        UpdateProgress(a_item, a_delta);
}

void Quest::UpdateProgress(const Item& a_item, int a_delta) {
    Announce(state.UpdateProgress(a_item, a_delta), a_delta);
}

void Quest::SetProgress(const Item& a_item) {
    Announce(state.SetProgress(a_item), a_item.amount);
}

void Quest::Announce(const Item* a_progress, int a_amount) const {
    if (!a_progress)
        return;
    e_onQuestProgressUpdate.Raise(*this, Item(*a_progress), a_amount);
    // Raised after every update that leaves all targets met, not just the first.
    if (Completed())
        e_onQuestComplete.Raise(*this);
}

std::shared_ptr<Quest> QuestsStatics::CreateQuest(const QuestData* a_data, const QuestsSaveData* a_saveData) {
    if (!a_data)
        return nullptr;
    const QuestState* saved = a_saveData ? a_saveData->Get(a_data->id) : nullptr;
    return std::make_shared<Quest>(*a_data, saved ? *saved : QuestState(*a_data));
}

}  // namespace Orlix
