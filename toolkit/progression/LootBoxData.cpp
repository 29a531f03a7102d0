/*
 * Finds a loot box prototype by a linear scan that ignores case; an empty id matches nothing, not
 * even an unnamed prototype.
 */
#include "toolkit/progression/LootBoxData.h"

#include "toolkit/core/Strings.h"

namespace Orlix {

const LootBoxData* LootBoxConfigSO::GetBox(std::string_view a_id) const {
    const std::string wanted = ToLower(std::string(a_id));
    for (const LootBoxData& prototype : lootBoxes) {
        if (!wanted.empty() && ToLower(prototype.id) == wanted)
            return &prototype;
    }
    return nullptr;
}

}  // namespace Orlix
