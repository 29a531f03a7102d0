#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DateTime.h"
#include "toolkit/data/Item.h"
#include "toolkit/progression/GachaConfigSO.h"

namespace Orlix {

/// A reward box that takes time to open.
struct LootBoxData {
    enum class EState { NONE, NEW, IDLE, OPENING, READY_TO_OPEN };
    NESTED_NAMED_ENUM(EState, NONE, NEW, IDLE, OPENING, READY_TO_OPEN)

    static constexpr std::string_view SUPPLY_BOX_PREFIX = "SUPPLY";

    /// Empty for no box.
    std::string id;
    /// `amount` is the seconds elapsed, `max` the seconds needed.
    Item openConditions;
    std::string gachaId;
    EState state = EState::NONE;
    /// When the opening began (UTC), moved back by speed-ups. The minimum for none.
    DateTime timeLabel;
    /// How many times the gacha box is opened for one of these.
    int rewardAmount = 0;

    /// A supply box keeps its slot, starts again by itself, and does not count against the limit of opening boxes.
    bool IsSupply() const { return id.starts_with(SUPPLY_BOX_PREFIX); }

    JSON_RECORD(LootBoxData, id, openConditions, gachaId, state, timeLabel, rewardAmount, IsSupply)
};

inline bool IsEmpty(const LootBoxData* a_box) {
    return !a_box || a_box->id.empty();
}

/// A row of slots: the player's saved one, or the authored layout.
struct LootBoxStoreData {
    /// Null is an empty slot.
    std::vector<std::shared_ptr<LootBoxData>> slots;
    int simultaneousOpeningBoxesCount = 0;

    JSON_RECORD(LootBoxStoreData, slots, simultaneousOpeningBoxesCount)
};

/// The authored loot boxes. Read it with `LoadConfig`.
struct LootBoxConfigSO {
    /// Of a box in the layout only the id is read.
    LootBoxStoreData storeDataSettings;
    /// The prototypes.
    std::vector<LootBoxData> lootBoxes;
    GachaConfigSO GACHAData;

    void OnEnable() { GACHAData.OnEnable(); }
    /// The prototype of that id, in either case; or null.
    const LootBoxData* GetBox(std::string_view a_id) const;

    JSON_RECORD(LootBoxConfigSO, storeDataSettings, lootBoxes, GACHAData)
};

}  // namespace Orlix
