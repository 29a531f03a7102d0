#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Event.h"
#include "toolkit/progression/QuestData.h"

namespace Orlix {

/// How far the player has come with one quest.
struct QuestState {
    QuestState() = default;
    /// No progress yet, and the targets drawn.
    explicit QuestState(const QuestData& a_data);

    std::string id;
    /// For each tracked item, `amount` is the progress and `max` the target.
    std::vector<Item> progress;
    bool completeRewardClaimed = false;
    bool claimRewardClaimed = false;

    bool IsComplete() const;
    bool Has(const Item& a_item) const { return GetFirstWithTypeUID(progress, a_item) != nullptr; }
    /// The progress of a tracked item, or null.
    const Item* Get(std::string a_type, std::string a_id) const;

    /// These give the changed progress; for an item that is not tracked, an error line and null.
    const Item* UpdateProgress(const Item& a_item, int a_delta);
    const Item* SetProgress(const Item& a_item);

    JSON_RECORD(QuestState, id, progress, completeRewardClaimed, claimRewardClaimed)
};

/// A quest in play. Quests with the same id are equal.
class Quest {
public:
    Quest() = default;
    Quest(QuestData a_data, QuestState a_state) : data(std::move(a_data)), state(std::move(a_state)) {}

    /// The tracked item's progress, and the amount that was counted (for ITEM_AMOUNT, the amount held).
    Event<const Quest&, const Item&, int> e_onQuestProgressUpdate;
    Event<const Quest&> e_onQuestComplete;
    QuestData data;
    QuestState state;

    const std::string& Id() const { return data.id; }
    /// The id of the item that grants it.
    std::string IdWithoutPrefix() const;
    bool Completed() const { return state.IsComplete(); }

    /// Counts a change of an inventory, if it is one that this quest follows.
    void ItemChange(const Item& a_item, int a_delta);
    void UpdateProgress(const Item& a_item, int a_delta);
    void SetProgress(const Item& a_item);

    bool operator==(const Quest& a_other) const { return Id() == a_other.Id(); }

private:
    void Announce(const Item* a_progress, int a_amount) const;
};

/// The saved record of all quests.
struct QuestsSaveData {
    std::vector<QuestState> states;

    void Add(const Quest& a_quest) { states.push_back(a_quest.state); }
    const QuestState* Get(std::string_view a_id) const { return FindById(states, a_id); }

    JSON_RECORD(QuestsSaveData, states)
};

namespace QuestsStatics {

/// With its saved state when there is one, and otherwise a new one. Null without data.
std::shared_ptr<Quest> CreateQuest(const QuestData* a_data, const QuestsSaveData* a_saveData);

}  // namespace QuestsStatics

}  // namespace Orlix

template <>
struct std::hash<Orlix::Quest> {
    size_t operator()(const Orlix::Quest& a_quest) const { return std::hash<std::string>()(a_quest.Id()); }
};
