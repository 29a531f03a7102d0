#include "game/flow/SaveControl.h"

#include "game/flow/Configs.h"
#include "game/flow/GameController.h"
#include "game/flow/GameInstance.h"
#include "game/flow/NerinExtra.h"
#include "game/flow/User.h"
#include "toolkit/core/Persistence.h"

namespace Nerin::SaveControl {

using Orlix::Persistence;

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
    if (GameInstance::Exist())
        a_save.continentCode = GameInstance::Mode();
    else if (a_user)
        a_save.continentCode = a_user->uData.continentCode;
    a_save.exitSaveTime = DateTime::UtcNow();
    a_save.softNum = Soft(GameController::GetSoft());

    Persistence::SaveEncrypted(MapKey(GameInstance::Mode()), a_save);
    Log::Info("Game saved successfully {}", GameInstance::GetCurrentGameMode());
}

Orlix::ItemStore LoadInv() {
    const auto stored = Persistence::GetEncrypted<Orlix::ItemStore>(InventoryKey(GameInstance::Mode()));
    Orlix::ItemStore inventory = stored;
    for (const Orlix::Item& item : Configs::I().InitialSkyInventory()) {
        if (!stored.Get(item.type, item.id))
            inventory.Add(item);
    }
    return inventory;
}

void SaveInv(const Orlix::ItemStore& a_inventory) {
    Persistence::SaveEncrypted(InventoryKey(GameInstance::Mode()), a_inventory);
}

void ResetMapSave(EGameMode a_mode) {
    Persistence::DeleteEncrypted(MapKey(a_mode));
    Persistence::DeleteEncrypted(InventoryKey(a_mode));
}

}  // namespace Nerin::SaveControl
