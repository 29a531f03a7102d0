#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/flow/SkyConfig.h"
#include "platform/Math.h"

namespace Nerin {

/// The geometry and the colours of a map: the members of its file that the SkyConfig leaves out.
/// Lengths are in the map's own units, and outlines and stars are relative to their owner's position.
struct MapLayout {
    using Outline = std::vector<std::vector<Vec2>>;

    struct Country {
        std::string countryCode;
        Color color;
        Vec2 position{0};
        Outline outline;
        /// Child indices.
        std::vector<int> neighbours;
        std::vector<StarDataConfig> starDataConfigs;

        JSON_RECORD(Country, countryCode, color, position, outline, neighbours, starDataConfigs)
    };

    struct Obstacle {
        std::string kind;
        Vec2 position{0};
        Outline outline;

        std::string SpriteAddress() const { return "Decor[" + kind + "]"; }

        JSON_RECORD(Obstacle, kind, position, outline)
    };

    /// World units to one of the map's. The same for every map: MapLook::kMapScale.
    float scale = 1;
    /// In the order of SectorColors.
    std::array<Color, 4> colors;
    /// Top, then bottom.
    std::array<Color, 2> skyColors;
    std::vector<Country> allSectors;
    std::vector<Obstacle> decor;

    JSON_RECORD(MapLayout, scale, colors, skyColors, allSectors, decor)
};

}  // namespace Nerin
