#pragma once

#include "platform/Describe.h"

namespace Nerin {

/// Names one star of a map: its country's child index, and its index within the country.
struct StarSectorPair {
    int sectorID = 0;
    int starID = 0;

    auto operator<=>(const StarSectorPair&) const = default;

    JSON_RECORD(StarSectorPair, sectorID, starID)
};

}  // namespace Nerin
