/*
 * Moves quests through three sets: pending, active and completed. Store changes reach OnItemChange
 * at once, where they advance active quests or queue a new one, while the moves between sets wait
 * for TickRoutine. ClaimReward only sets a flag, and a later step of the tick removes the quest.
 * BeginPlay must come first, as it supplies the configuration and the stores; EndPlay stops the
 * tick and the subscriptions but keeps the quests, so they can still be read or saved.
 */
#include "toolkit/progression/QuestsController.h"

#include "toolkit/core/Persistence.h"
#include "toolkit/data/ItemStore.h"

// Subscribers may grant quests or change the stores at any point, so every walk is over a copy of its set.

namespace Orlix {

namespace {

using Quests = QuestsController::Quests;

Quest* Find(const Quests& a_quests, std::string_view a_id) {
    for (const auto& quest : a_quests) {
        if (quest->Id() == a_id)
            return quest.get();
    }
    return nullptr;
}

/// False when the quest is missing, or the set has one with its id.
bool Insert(Quests& a_quests, const std::shared_ptr<Quest>& a_quest) {
    if (!a_quest || Find(a_quests, a_quest->Id()))
        return false;
    a_quests.push_back(a_quest);
    return true;
}

}  // namespace

void QuestsController::BeginPlay(std::shared_ptr<const QuestsConfig> a_config, std::vector<Ref<ItemStore>> a_stores,
                                 Ref<ItemStore> a_completionRewardStore,
                                 const std::optional<QuestsSaveData>& a_saveData) {
    // Must run before the stores are replaced: otherwise a second BeginPlay would leave handlers
    // on the old ones.
    EndPlay();
    m_config = std::move(a_config);
    m_stores = std::move(a_stores);
    m_completionRewardStore = std::move(a_completionRewardStore);
    m_quests = m_completedQuests = m_addQuests = {};

    for (const Ref<ItemStore>& store : m_stores) {
        if (store)
            store->e_onItemChange.Add(this, &QuestsController::OnItemChange);
    }
    // These go straight to the active set, without an e_onQuestAdd. One that was saved complete is
    // moved on by the tick, which pays its reward only if the saved flag is not set.
    for (const Item& item : WatchedItems(QUEST_ITEM_TYPE))
        Insert(m_quests, CreateQuest(item, a_saveData ? &*a_saveData : nullptr));
    ToggleTickCoroutine(true);
}

void QuestsController::EndPlay() {
    ToggleTickCoroutine(false);
    for (const Ref<ItemStore>& store : m_stores) {
        if (store)
            store->e_onItemChange.Remove(this, &QuestsController::OnItemChange);
    }
}

std::vector<Item> QuestsController::WatchedItems(std::string_view a_type) const {
    std::vector<Item> items;
    for (const Ref<ItemStore>& store : m_stores) {
        for (Item& item : store ? store->Items(a_type) : std::vector<Item>())
            items.push_back(std::move(item));
    }
    return items;
}

std::shared_ptr<Quest> QuestsController::CreateQuest(const Item& a_item, const QuestsSaveData* a_saveData) {
    const QuestData* data = m_config ? m_config->GetQuestData(a_item.TypeIDPair()) : nullptr;
    const auto quest = QuestsStatics::CreateQuest(data, a_saveData);
    if (!quest)
        return nullptr;

    quest->e_onQuestProgressUpdate.Add(
        this, [this](const Quest& a_quest, const Item&, int) { e_onQuestProgress.Raise(a_quest); });
    // Progress is raised before completion, so the final step is still forwarded before both
    // handlers go. The quest is captured by reference because a shared pointer kept inside its own
    // event would stop it from being freed.
    quest->e_onQuestComplete.Add(this, [this, &completed = *quest] {
        completed.e_onQuestProgressUpdate.RemoveAll(*this);
        completed.e_onQuestComplete.RemoveAll(*this);
    });
    return quest;
}

void QuestsController::OnItemChange(const Item& a_item, int a_delta, bool /*a_isNew*/) {
    for (const auto& quest : Quests(m_quests)) {
        // A completed quest is skipped, so one that follows an ITEM_AMOUNT cannot fall below its
        // target while it waits for the tick.
        if (!quest->Completed())
            quest->ItemChange(a_item, a_delta);
    }
    if (a_delta > 0 && a_item.type == QUEST_ITEM_TYPE)
        Insert(m_addQuests, CreateQuest(a_item, nullptr));
}

void QuestsController::TickRoutine() {
    // Completing first frees the id in the active set, so a pending quest with the same id can
    // enter in the same tick. A claim made by a subscriber during completion is also removed in
    // this tick.
    CompleteQuests();
    RemoveClaimedQuests();
    ActivatePendingQuests();
}

void QuestsController::CompleteQuests() {
    for (const auto& quest : Quests(m_quests)) {
        // A quest done a second time waits here until the first has been claimed, so that neither reward is lost.
        if (!quest->Completed() || !Insert(m_completedQuests, quest))
            continue;
        std::erase(m_quests, quest);
        PayCompletionReward(*quest);
        e_onQuestComplete.Raise(*quest);
    }
}

// The quest must already be in the completed set, because CompleteRewardClaimed looks for it
// there.
void QuestsController::PayCompletionReward(const Quest& a_quest) {
    if (!m_completionRewardStore || a_quest.state.completeRewardClaimed)
        return;
    for (const Item& reward : a_quest.data.completeReward) {
        if (m_completionRewardStore->Has(reward.type, reward.id, 1))
            Log::Error("Something went wrong! Complete reward already in store... {}", reward.ToString());
    }
    CompleteRewardClaimed(a_quest);  // First, in case a subscriber of the store saves.
    m_completionRewardStore->Add(a_quest.data.completeReward);
}

void QuestsController::RemoveClaimedQuests() {
    for (const auto& quest : Quests(m_completedQuests)) {
        if (quest->state.claimRewardClaimed) {
            std::erase(m_completedQuests, quest);
            e_onQuestRemove.Raise(*quest);
        }
    }
}

void QuestsController::ActivatePendingQuests() {
    // Taking the whole set first means that quests granted by a subscriber during this loop wait
    // for the next tick.
    for (const auto& quest : std::exchange(m_addQuests, {})) {
        if (!Insert(m_quests, quest))
            continue;
        // This aim follows what is held, so it starts from the present stock. The delta of 0 is
        // enough, as this aim does not read it.
        if (quest->data.aim == QuestData::EQuestAim::ITEM_AMOUNT) {
            for (const Item& item : WatchedItems())
                quest->ItemChange(item, 0);
        }
        e_onQuestAdd.Raise(*quest);
    }
}

std::shared_ptr<Quest> QuestsController::GetMostRelevantQuest(bool a_includeCompleted,
                                                              std::string_view a_excludeQuestId) const {
    const auto mostRelevantOf = [&](const Quests& a_quests) {
        std::shared_ptr<Quest> best;
        for (const auto& quest : a_quests) {
            const bool bEligible = quest->Id() != a_excludeQuestId && (a_includeCompleted || !quest->Completed());
            // Starting at -1 rules out negative priorities, and the strict comparison lets the
            // earlier quest win a tie: with 2, 5 and 5, the first 5 is chosen.
            if (bEligible && quest->data.priority > (best ? best->data.priority : -1))
                best = quest;
        }
        return best;
    };
    const auto completed = a_includeCompleted ? mostRelevantOf(m_completedQuests) : nullptr;
    return completed ? completed : mostRelevantOf(m_quests);
}

std::optional<std::vector<Item>> QuestsController::ClaimReward(std::string_view a_questId) {
    Quest* quest = Find(m_completedQuests, a_questId);
    // The exchange sets the flag and reads its old value, so a second claim before the quest is
    // removed gives nothing.
    if (!quest || std::exchange(quest->state.claimRewardClaimed, true))
        return std::nullopt;
    return quest->data.claimReward;
}

void QuestsController::CompleteRewardClaimed(const Quest& a_quest) {
    if (Quest* completed = Find(m_completedQuests, a_quest.Id()))
        completed->state.completeRewardClaimed = true;
}

void QuestsController::Save() const {
    Persistence::SaveEncrypted(Constants::SaveKeys::QUESTS, GetDataForSave());
}

QuestsSaveData QuestsController::GetDataForSave() const {
    QuestsSaveData saveData;
    for (const Quests* quests : {&m_quests, &m_completedQuests}) {
        for (const auto& quest : *quests)
            saveData.Add(*quest);
    }
    return saveData;
}

}  // namespace Orlix
