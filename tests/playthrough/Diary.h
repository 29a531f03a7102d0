#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/flow/GameMode.h"

/// How play went on one map. Times are seconds spent on it, from the choice of its first country.
struct Diary {
    Nerin::EGameMode mode = Nerin::EGameMode::NONE;
    int coefficient = 1;
    double seconds = 0;

    /// When each country was completed.
    std::vector<double> completions;
    /// When it opened the next continent.
    std::optional<double> openedNext;
    /// For each purchase, how long the player had to wait for the money.
    std::vector<double> waits;
    int links = 0, upgrades = 0, boosts = 0;

    double ShareOfWaitsOver(double a_seconds) const;
};

/// A row for each map on which something was bought, under a heading.
std::string Tabulate(const std::vector<Diary>& a_diaries);
