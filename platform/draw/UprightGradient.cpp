/*
 * Turns a block of pixels into gradient stops. It takes one colour per row from the bottom up,
 * then greedily covers the rows with the longest runs that a straight blend reproduces. A row that
 * varies along x, or a need for too many stops, gives an empty list.
 */
#include "platform/draw/UprightGradient.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

/// In levels of 255: what rounding leaves of a true gradient.
constexpr int kTolerance = 1;
constexpr std::size_t kMostStops = 8;

Rgba Between(Rgba a_from, Rgba a_to, float a_share) {
    const auto channel = [&](std::uint8_t Rgba::*a_channel) {
        return static_cast<std::uint8_t>(std::lround(std::lerp(a_from.*a_channel, a_to.*a_channel, a_share)));
    };
    return {channel(&Rgba::r), channel(&Rgba::g), channel(&Rgba::b), channel(&Rgba::a)};
}

bool IsStraight(std::span<const Rgba> a_run) {
    for (std::size_t i = 1; i + 1 < a_run.size(); ++i) {
        const float share = static_cast<float>(i) / (a_run.size() - 1);
        if (Difference(a_run[i], Between(a_run.front(), a_run.back(), share)) > kTolerance)
            return false;
    }
    return true;
}

}  // namespace

std::vector<GradientStop> AsUprightGradient(const Pixels& a_pixels, Vec2Int a_from, Vec2Int a_to) {
    // A single row would make rows.size() - 1 zero, and the heights are divided by that.
    if (a_to.x <= a_from.x || a_to.y - a_from.y < 2)
        return {};

    std::vector<Rgba> rows;
    for (int y = a_to.y - 1; y >= a_from.y; --y) {
        rows.push_back(a_pixels.At(a_from.x, y));
        for (int x = a_from.x; x < a_to.x; ++x) {
            if (Difference(a_pixels.At(x, y), rows.back()) > kTolerance)
                return {};
        }
    }

    std::vector<GradientStop> stops{{0, rows.front()}};
    for (std::span<const Rgba> left = rows; left.size() > 1 && stops.size() < kMostStops;) {
        std::size_t length = left.size();
        // Stops at two rows at the latest, since they have nothing between them to differ, so each
        // pass moves up by at least one row.
        while (!IsStraight(left.first(length)))
            --length;
        // Runs share their border row. With 5 rows and a first run of 3, 3 rows are left and the
        // stop lands at 1 - 2/4 = 0.5.
        left = left.subspan(length - 1);
        stops.push_back({1 - static_cast<float>(left.size() - 1) / (rows.size() - 1), left.front()});
    }
    // If the stops ran out below the top row, the last height is still under 1.
    return stops.back().height == 1 ? stops : std::vector<GradientStop>();
}
