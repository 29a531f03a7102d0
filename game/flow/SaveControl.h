#pragma once

#include <string>

#include "game/flow/SkySave.h"
#include "toolkit/data/ItemStore.h"

namespace Nerin {

class User;

/// Reads and writes the two records that every map keeps: the map itself and its inventory.
/// Unless a mode is passed, they are those of the mode being played.
namespace SaveControl {

std::string MapKey(EGameMode a_mode);
std::string InventoryKey(EGameMode a_mode);

/// The record as it was stored; an empty one when there is none, or none that can be read.
SkySave Load();
/// Stamps the record with the mode, the time and the wallet, and stores it.
void SaveMap(SkySave& a_save, const User* a_user = nullptr);

/// Always holds every item of the initial inventory, in an amount that can be played with, whatever was stored.
Orlix::ItemStore LoadInv();
void SaveInv(const Orlix::ItemStore& a_inventory);

void ResetMapSave(EGameMode a_mode);

}  // namespace SaveControl
}  // namespace Nerin
