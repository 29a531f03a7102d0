/*
 * Keeps each map's record and inventory encrypted under two keys that end in the mode's name. The
 * mode is read at the moment of each call, so a map has to be saved before the current mode
 * changes. Loading the inventory also mends it, while the map's record comes back as stored.
 */
#include "game/flow/SaveControl.h"

#include <algorithm>

#include "game/flow/Configs.h"
#include "game/flow/GameController.h"
#include "game/flow/GameInstance.h"
#include "game/flow/NerinExtra.h"
#include "game/flow/User.h"
#include "platform/Preferences.h"
#include "toolkit/core/Persistence.h"

namespace Nerin::SaveControl {

using Orlix::Persistence;

namespace {

/// More than anyone can buy. A boost's price is a factorial, which for a damaged level would never be worked out.
constexpr int kMostBoostLevels = 5000;

void Repair(Orlix::Item& a_item, const Orlix::Item& a_initial) {
    using namespace Constants::Inventory;
    // Type and id are set first because the limits below depend on them. With a starting 10 of
    // soft currency, a stored 3 becomes 10; for other items only negative amounts are raised, to
    // 0.
    a_item.type = a_initial.type;
    a_item.id = a_initial.id;
    // The starting money only ever grows, and with less of it the first link might be out of reach.
    a_item.amount = std::max(a_item.amount, a_item.id == UID_SOFT ? a_initial.amount : 0);
    if (a_item.type == TYPE_BOOST)
        a_item.amount = std::min(a_item.amount, kMostBoostLevels);
}

}  // namespace

std::string MapKey(EGameMode a_mode) {
    return fmt::format("{}{}", Constants::SaveKeys::SkyMap, EnumName(a_mode));
}

std::string InventoryKey(EGameMode a_mode) {
    return fmt::format("{}{}", Constants::SaveKeys::SkyInvenory, EnumName(a_mode));
}

SkySave Load() {
    SkySave empty;
    empty.continentCode = GameInstance::Mode();
    return Persistence::GetEncrypted(MapKey(GameInstance::Mode()), std::move(empty));
}

void SaveMap(SkySave& a_save, const User* a_user) {
    // With neither an instance nor a user, the record keeps the mode it had. The stamps are
    // written into the caller's own object, not into a copy.
    if (GameInstance::Exist())
        a_save.continentCode = GameInstance::Mode();
    else if (a_user)
        a_save.continentCode = a_user->uData.continentCode;
    a_save.exitSaveTime = DateTime::UtcNow();
    a_save.softNum = Soft(GameController::GetSoft());

    Persistence::SaveEncrypted(MapKey(GameInstance::Mode()), a_save);
    Service<Preferences>().LogWhenStored(fmt::format("Game saved successfully {}", GameInstance::GetCurrentGameMode()));
}

Orlix::ItemStore LoadInv() {
    const auto stored = Persistence::GetEncrypted<Orlix::ItemStore>(InventoryKey(GameInstance::Mode()));
    Orlix::ItemStore inventory = stored;
    for (const Orlix::Item& item : Configs::I().InitialSkyInventory()) {
        // The test reads the untouched copy, so an item added in an earlier round is not taken for
        // a stored one. Stored items that the initial inventory lacks are kept as they are.
        if (!stored.Get(item.type, item.id))
            inventory.Add(item);
        else
            Repair(*inventory.Get(item.type, item.id), item);
    }
    return inventory;
}

void SaveInv(const Orlix::ItemStore& a_inventory) {
    Persistence::SaveEncrypted(InventoryKey(GameInstance::Mode()), a_inventory);
}

// With both records gone, the next Load gives an empty map and LoadInv the initial inventory.
void ResetMapSave(EGameMode a_mode) {
    Persistence::DeleteEncrypted(MapKey(a_mode));
    Persistence::DeleteEncrypted(InventoryKey(a_mode));
}

}  // namespace Nerin::SaveControl
