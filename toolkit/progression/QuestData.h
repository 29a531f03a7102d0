#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/data/Item.h"
#include "toolkit/progression/IdTable.h"

namespace Orlix {

struct QuestData {
    enum class EQuestAim {
        DELTA_PLUS,   ///< Counts what is gained.
        DELTA_MINUS,  ///< Counts what is spent.
        ITEM_AMOUNT,  ///< Follows what is held.
    };
    NESTED_NAMED_ENUM(EQuestAim, DELTA_PLUS, DELTA_MINUS, ITEM_AMOUNT)

    /// "QUEST_" and the id of the item that grants it.
    std::string id;
    /// A quest with a negative one is never the most relevant.
    int priority = 0;
    std::string icon;
    EQuestAim aim = EQuestAim::DELTA_PLUS;
    /// The tracked items. The target is `amount`; with a `max`, it is drawn from `amount` up to but not including that.
    std::vector<Item> requirements;
    std::vector<Item> claimReward;
    std::vector<Item> completeReward;

    JSON_RECORD(QuestData, id, priority, icon, aim, requirements, claimReward, completeReward)
};

/// The authored quests. Read it with `LoadConfig`, or fill it and call `OnEnable`.
class QuestsConfig {
public:
    std::vector<QuestData> quests;

    void OnEnable() { m_dataTable.Build(quests, "Duplicate quest id in config! "); }

    /// An unknown id is logged and gives null.
    const QuestData* GetQuestData(std::string_view a_id) const {
        const QuestData* data = m_dataTable.Find(a_id);
        if (!data)
            Log::Error("Unable to find the quest: {}", a_id);
        return data;
    }

    JSON_RECORD(QuestsConfig, quests)

private:
    IdTable<QuestData> m_dataTable;
};

}  // namespace Orlix
