#pragma once

#include <filesystem>
#include <memory>

#include "game/flow/GameMode.h"
#include "platform/Math.h"

class GameDriver;
class Preferences;
class TimedSurface;

inline constexpr auto kLargestMap = Nerin::EGameMode::ASIA;
inline constexpr Vec2 kMiddleOfMap{0};

/// Plants a save of that map with every country owned and every star at the top level. Each star is linked to the next
/// of its country, and each country to all its neighbours. The country opened last is the one in the middle.
void PlantFullMap(GameDriver& a_game, Nerin::EGameMode a_mode);

/// Plants that save of the largest map, and the profile of a player who is on it.
void PlantFullGame(GameDriver& a_game);

/// Stores what PlantFullGame planted in a real database.
std::shared_ptr<Preferences> CopyToDatabase(const GameDriver& a_game, const std::filesystem::path& a_file);

/// Launches what was planted, pans to the middle of the map, and plays until all carts are under way.
void LaunchAndWarmUp(GameDriver& a_game);
/// The full game, stored in a database in the folder that the game then plays on, launched and warmed up.
std::shared_ptr<Preferences> LaunchFullGameOnDatabase(GameDriver& a_game, const std::filesystem::path& a_folder);

/// Switches to the largest map, and counts until it has been drawn. The fades before and after are left out.
double MillisecondsToLoad(GameDriver& a_game, const TimedSurface& a_surface);

/// Fails the measurement when the game is not in the state that it is meant for.
void Require(bool a_bHolds, const char* a_failure);
