#pragma once

#include "tools/map_import/Territory.h"

namespace MapImport {

/// Takes a projected map to world units, stretching it like a rubber sheet until each sector has about the room that
/// its stars need: crowded regions grow and vast ones shrink. An invented map is left as it was drawn.
class Cartogram {
public:
    Cartogram(const Description& a_map, Territory a_projected);

    /// The stretched map, with sea all round it.
    Territory Sample(double a_step) const;
    Point ToWorld(Point a_projected) const;

private:
    void StretchTowards(const std::vector<double>& a_areas);

    Territory m_projected;
    /// For each spot of the world, the projected spot that it shows.
    Grid<Point> m_source;
};

/// How many stars stand comfortably in a sector of that area.
int StarsForArea(double a_area);

}  // namespace MapImport
