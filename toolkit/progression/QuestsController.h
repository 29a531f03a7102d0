#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "toolkit/core/WithTickingCoroutine.h"
#include "toolkit/progression/Quest.h"

namespace Orlix {

class ItemStore;

/// Runs the quests that inventories grant. Adding an item of type "QUEST" to a watched store grants the quest of that
/// id, which then goes, a tick at a time: pending, active, completed, claimed, removed.
///
/// The granting item stays in its store, and would grant the quest again at the next start: a game takes it out when
/// it hears `e_onQuestRemove`.
class QuestsController : public WithTickingCoroutine {
public:
    /// In the order of joining, and never two with one id.
    using Quests = std::vector<std::shared_ptr<Quest>>;

    static constexpr std::string_view QUEST_ITEM_TYPE = "QUEST";

    Event<const Quest&> e_onQuestAdd, e_onQuestComplete, e_onQuestRemove, e_onQuestProgress;

    /// The quests that the stores already grant are active at once, with their saved progress.
    /// Completion rewards are paid into the reward store, when there is one.
    void BeginPlay(std::shared_ptr<const QuestsConfig> a_config, std::vector<Ref<ItemStore>> a_stores,
                   Ref<ItemStore> a_completionRewardStore, const std::optional<QuestsSaveData>& a_saveData);
    void EndPlay();

    /// The active ones.
    const Quests& AllQuests() const { return m_quests; }
    int GetCompletedQuestsAmount() const { return static_cast<int>(m_completedQuests.size()); }
    /// The one of the highest priority, or null. When completed quests are included, they come before all others.
    std::shared_ptr<Quest> GetMostRelevantQuest(bool a_includeCompleted, std::string_view a_excludeQuestId = {}) const;

    /// The claim reward of a completed quest, once only. The caller pays it.
    std::optional<std::vector<Item>> ClaimReward(std::string_view a_questId);
    /// Marks the completion reward of that completed quest as paid.
    void CompleteRewardClaimed(const Quest& a_quest);

    /// Stores `GetDataForSave` as the record `SaveKeys::QUESTS`.
    void Save() const;
    /// Pending quests are not in it.
    QuestsSaveData GetDataForSave() const;

private:
    void TickRoutine() override;
    void CompleteQuests();
    void RemoveClaimedQuests();
    void ActivatePendingQuests();
    void PayCompletionReward(const Quest& a_quest);

    std::shared_ptr<Quest> CreateQuest(const Item& a_item, const QuestsSaveData* a_saveData);
    std::vector<Item> WatchedItems(std::string_view a_type = {}) const;
    void OnItemChange(const Item& a_item, int a_delta, bool a_isNew);

    std::shared_ptr<const QuestsConfig> m_config;
    std::vector<Ref<ItemStore>> m_stores;
    Ref<ItemStore> m_completionRewardStore;
    Quests m_quests, m_completedQuests, m_addQuests;
};

}  // namespace Orlix
