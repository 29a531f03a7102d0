/*
 * Copies the authored rows into a table by id, which Get searches, so OnEnable has to run before
 * the first lookup.
 */
#include "toolkit/data/ItemsSO.h"

#include "platform/Log.h"

namespace Orlix {

void ItemsSO::OnEnable() {
    if (WithCost.empty()) {
        Log::Error("Empty item list!");
        return;
    }
    Table.clear();
    for (ItemWithPrice& row : WithCost) {
        if (!OverrideItemsType.empty())
            row.item.type = OverrideItemsType;
        // Copied after the type is overridden, so the table has the final type. Later edits to the
        // rows do not reach it.
        Table.try_emplace(row.item.id, row);
    }
}

const ItemWithPrice* ItemsSO::Get(std::string_view a_uid) const {
    const auto found = Table.find(a_uid);
    return a_uid.empty() || found == Table.end() ? nullptr : &found->second;
}

}  // namespace Orlix
