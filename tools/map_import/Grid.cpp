/*
 * Works on sampled fields and masks: filling rings, finding distances, growing, shrinking,
 * blurring, splitting into patches and tracing contours. Growing and shrinking rest on
 * DistanceToSet, which rests on NearestSet. Much of the code steps to neighbouring cells without
 * checking bounds, because looking up a cell outside the grid yields the nearest edge sample.
 * Radii and sigmas are in the units of the plane, not in cells.
 */
#include "tools/map_import/Grid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <utility>

namespace MapImport {
namespace {

Mask Inverted(const Mask& a_mask) {
    return a_mask.Map([&](int a_index) { return !a_mask[a_index]; });
}

// One pass of a Gaussian blur, cut off at three sigmas: a sigma of 0.05 on a step of 0.02 reaches
// ceil(7.5) = 8 samples each way. Sigma must be above 0, or the middle weight is 0 / 0.
Grid<double> BlurredAlong(const Grid<double>& a_field, Cell a_direction, double a_sigma) {
    const int reach = static_cast<int>(std::ceil(3 * a_sigma / a_field.step));
    std::vector<double> weights;
    double total = 0;
    for (int i = -reach; i <= reach; ++i)
        total += weights.emplace_back(std::exp(-0.5 * std::pow(i * a_field.step / a_sigma, 2)));

    return a_field.Map([&](int a_index) {
        const Cell centre = a_field.CellOf(a_index);
        double sum = 0;
        for (int i = -reach; i <= reach; ++i)
            sum += weights[i + reach] * a_field[centre + a_direction * i];
        // Dividing by the sum of the weights keeps a uniform field unchanged, even at the edge,
        // where samples repeat.
        return sum / total;
    });
}

}  // namespace

std::vector<int> SamplesInside(const Grid<int>& a_grid, const std::vector<Ring>& a_rings) {
    // The first sample at or after a position, clamped so that crossings beyond the grid still
    // count and stay in pairs.
    const auto firstFrom = [](double a_at, int a_count) {
        return static_cast<int>(std::clamp<double>(std::ceil(a_at), 0, a_count));
    };

    std::map<int, std::vector<int>> crossingsByRow;
    for (const Ring& ring : a_rings) {
        for (size_t i = 0; i < ring.size(); ++i) {
            Point low = (ring[i] - a_grid.origin) / a_grid.step;
            Point high = (ring[(i + 1) % ring.size()] - a_grid.origin) / a_grid.step;
            if (low.y > high.y)
                std::swap(low, high);
            // A row belongs to an edge from its lower end up to, but not including, its upper end.
            // Edges from 1.5 to 4 and from 4 to 6 take rows 2 to 3 and 4 to 5, so a shared corner
            // counts once. Level edges take no row, which also avoids dividing by zero below.
            for (int y = firstFrom(low.y, a_grid.size.y); y < firstFrom(high.y, a_grid.size.y); ++y) {
                const double x = glm::mix(low.x, high.x, (y - low.y) / (high.y - low.y));
                crossingsByRow[y].push_back(firstFrom(x, a_grid.size.x));
            }
        }
    }

    std::vector<int> inside;
    for (auto& [y, crossings] : crossingsByRow) {
        std::ranges::sort(crossings);
        // Rings are closed, so a row has an even number of crossings, and the samples between the
        // first and second, third and fourth and so on are inside. Crossings at 2.3 and 5 fill
        // columns 3 and 4.
        for (size_t i = 0; i + 1 < crossings.size(); i += 2)
            for (int x = crossings[i]; x < crossings[i + 1]; ++x)
                inside.push_back(a_grid.IndexOf({x, y}));
    }
    return inside;
}

// Passes along indices instead of distances, so that each comparison measures the true offset to
// the set sample.
Grid<int> NearestSet(const Mask& a_mask) {
    Grid<int> nearest = a_mask.Map([&](int a_index) { return a_mask[a_index] ? a_index : -1; });

    // Two sweeps in opposite directions, in which each sample adopts the best answer of those just passed.
    const auto adopt = [&](int a_index, int a_sign) {
        const Cell cell = nearest.CellOf(a_index);
        const auto apart = [&](int a_other) {
            const Point offset(nearest.CellOf(a_other) - cell);
            return glm::dot(offset, offset);
        };
        for (Cell passed : {Cell(-1, 0), Cell(-1, -1), Cell(0, -1), Cell(1, -1)}) {
            // At the edge this may be the sample itself or one not yet passed, which does no harm:
            // an offer of 0 or more is a set sample, and its distance is measured afresh.
            const int offer = nearest[cell + passed * a_sign];
            if (offer >= 0 && (nearest[a_index] < 0 || apart(offer) < apart(nearest[a_index])))
                nearest[a_index] = offer;
        }
    };
    for (int i = 0; i < nearest.Count(); ++i)
        adopt(i, 1);
    for (int i = nearest.Count() - 1; i >= 0; --i)
        adopt(i, -1);
    // What lies up and to the left at a shallow angle is only seen by one more.
    for (int i = 0; i < nearest.Count(); ++i)
        adopt(i, 1);
    return nearest;
}

Grid<double> DistanceToSet(const Mask& a_mask) {
    const Grid<int> nearest = NearestSet(a_mask);
    return nearest.Map([&](int a_index) {
        return nearest[a_index] < 0 ? kInfinity
                                    : glm::distance(nearest.PointAt(a_index), nearest.PointAt(nearest[a_index]));
    });
}

// With nothing set, the distances are infinite and the result stays empty.
Mask Grown(const Mask& a_mask, double a_radius) {
    const Grid<double> distance = DistanceToSet(a_mask);
    return distance.Map([&](int a_index) { return distance[a_index] <= a_radius; });
}

// Grows the unset samples instead. The world beyond the grid does not count as unset, so a mask
// that is set up to the edge is not eaten away from there.
Mask Shrunk(const Mask& a_mask, double a_radius) {
    return Inverted(Grown(Inverted(a_mask), a_radius));
}

Grid<double> Blurred(const Mask& a_mask, double a_sigma) {
    const Grid<double> field = a_mask.Map([&](int a_index) { return a_mask[a_index] ? 1.0 : 0.0; });
    return BlurredAlong(BlurredAlong(field, {1, 0}, a_sigma), {0, 1}, a_sigma);
}

// Flood fill over the four sides; samples that touch only at a corner fall into separate patches.
std::vector<std::vector<int>> Patches(const Mask& a_mask) {
    Mask left = a_mask;
    std::vector<std::vector<int>> patches;
    for (int start = 0; start < left.Count(); ++start) {
        if (!left[start])
            continue;
        left[start] = false;
        std::vector<int>& patch = patches.emplace_back(1, start);
        // The patch is also the queue and grows during the loop, so it is walked by index, since
        // push_back may invalidate iterators.
        for (size_t i = 0; i < patch.size(); ++i) {
            for (Cell side : {Cell(1, 0), Cell(0, 1), Cell(-1, 0), Cell(0, -1)}) {
                const int next = left.IndexOf(left.CellOf(patch[i]) + side);
                // Clearing a sample as it is queued lets it join once. A side beyond the grid
                // leads back to the sample itself, which is already cleared.
                if (std::exchange(left[next], false))
                    patch.push_back(next);
            }
        }
    }
    // Patches of equal size keep their scan order, so the result is repeatable.
    std::ranges::stable_sort(patches, std::greater{}, &std::vector<int>::size);
    return patches;
}

std::vector<Ring> Contours(const Grid<double>& a_field, double a_level) {
    // Marching squares. A crossing is named by the samples on its high and its low side.
    using Crossing = std::pair<int, int>;
    std::map<Crossing, Crossing> following;
    for (int i = 0; i < a_field.Count(); ++i) {
        // Samples in the last column or row have no square to their right or above.
        if (glm::any(glm::equal(a_field.CellOf(i), a_field.size - 1)))
            continue;
        const std::array corners{i, i + 1, i + 1 + a_field.size.x, i + a_field.size.x};
        const auto corner = [&](int a_turn) { return corners[a_turn % corners.size()]; };
        const auto isHigh = [&](int a_turn) { return a_field[corner(a_turn)] > a_level; };
        // Goes round the square counter-clockwise and cuts off each run of low corners. With only
        // corner 0 high, the line enters between 0 and 1 and leaves between 0 and 3. With 0 and 2
        // high there are two lines, one round each low corner, so the high corners stay joined.
        for (int turn = 0; turn < std::ssize(corners); ++turn) {
            if (!isHigh(turn) || isHigh(turn + 1))
                continue;
            int back = turn + 1;
            while (!isHigh(back))
                ++back;
            following[{corner(turn), corner(turn + 1)}] = {corner(back), corner(back - 1)};
        }
    }

    std::vector<Ring> rings;
    while (!following.empty()) {
        Ring& ring = rings.emplace_back();
        // Neighbouring squares name their shared crossing alike, one as an end and the other as a
        // start, which links the pieces. Each crossing is removed as it is visited, so the walk
        // stops on coming back to the first.
        for (auto at = following.extract(following.begin()); at; at = following.extract(at.mapped())) {
            const auto [high, low] = at.key();
            // With 0.8 on the high side, 0.3 on the low side and a level of 0.5, the point lies
            // 0.3 / 0.5 = 0.6 of the way to the low one.
            const double part = (a_field[high] - a_level) / (a_field[high] - a_field[low]);
            ring.push_back(glm::mix(a_field.PointAt(high), a_field.PointAt(low), part));
        }
    }
    return rings;
}

}  // namespace MapImport
