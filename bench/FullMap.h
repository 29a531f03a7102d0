#pragma once

#include <filesystem>
#include <memory>

#include "game/flow/GameMode.h"

class GameDriver;
class Preferences;

inline constexpr auto kLargestMap = Nerin::EGameMode::ASIA;

/// Plants a save of that map with every country owned and every star at the top level. Each star is linked to the next
/// of its country, and each country to all its neighbours. The game opens in the middle of the map.
void PlantFullMap(GameDriver& a_game, Nerin::EGameMode a_mode);

/// Plants that save of the largest map, and the profile of a player who is on it.
void PlantFullGame(GameDriver& a_game);

/// Stores what PlantFullGame planted in a real database.
std::shared_ptr<Preferences> CopyToDatabase(const GameDriver& a_game, const std::filesystem::path& a_file);

/// Launches what was planted, and plays until all carts are under way.
void LaunchAndWarmUp(GameDriver& a_game);

/// Fails the measurement when the game is not in the state that it is meant for.
void Require(bool a_bHolds, const char* a_failure);
