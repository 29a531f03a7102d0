#pragma once

#include <string>
#include <vector>

#include "game/flow/GameMode.h"
#include "platform/Math.h"

/// A small hand-made map, in world units. Lengths that are sums of powers of two give prices that are exact.
struct TestMap {
    struct Country {
        /// One that the real maps use, so that it has characters.
        std::string code;
        Rect land;
        /// In the world, not relative to the country.
        std::vector<Vec2> stars;
        int zone = 0;
        std::vector<int> neighbours;
    };

    std::vector<Country> countries;
    std::vector<Rect> obstacles;
    Vec2 zoomLimits{1, 3};

    /// Makes the two neighbours of each other.
    TestMap& Border(int a_first, int a_second);
    /// As a file of content/maps.
    std::string ToJson(Nerin::EGameMode a_mode) const;
};

/// The one country PT, with its stars going up from the origin.
TestMap ThreeStarsInARow(float a_apart);

/// A country for each entry, in that zone: PT, ES, FR, DE, IT, PL, SE and NO, from the bottom up, each bordering the
/// next. They lie 0.5 apart, and each has three stars, 0.25 apart from left to right. So a link within the first
/// country opened costs 63, and one that goes straight up into it or out of it costs 250, each doubled as usual.
TestMap CountriesInAColumn(const std::vector<int>& a_zones);
