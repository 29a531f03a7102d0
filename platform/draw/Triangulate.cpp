#include "platform/draw/Triangulate.h"

#include <algorithm>
#include <numeric>

namespace {

/// Positive when the way from a over b to c turns left.
double Turn(Vec2 a_a, Vec2 a_b, Vec2 a_c) {
    return (double{a_b.x} - a_a.x) * (double{a_c.y} - a_a.y) - (double{a_b.y} - a_a.y) * (double{a_c.x} - a_a.x);
}

bool IsClockwise(std::span<const Vec2> a_ring) {
    double area = 0;
    for (std::size_t i = 2; i < a_ring.size(); ++i)
        area += Turn(a_ring[0], a_ring[i - 1], a_ring[i]);
    return area < 0;
}

bool IsEar(std::span<const Vec2> a_ring, const std::vector<int>& a_left, Vec2 a_a, Vec2 a_b, Vec2 a_c) {
    const double turn = Turn(a_a, a_b, a_c);
    if (turn <= 0)
        return turn == 0;
    return std::ranges::none_of(a_left, [&](int a_index) {
        const Vec2 point = a_ring[a_index];
        return Turn(a_c, a_a, point) >= 0 && Turn(a_a, a_b, point) >= 0 && Turn(a_b, a_c, point) >= 0 && point != a_a &&
               point != a_b && point != a_c;
    });
}

}  // namespace

std::vector<int> Triangulate(std::span<const Vec2> a_ring) {
    std::vector<int> left(a_ring.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    if (IsClockwise(a_ring))
        std::ranges::reverse(left);

    std::size_t at = 0, misses = 0;
    while (left.size() >= 3) {
        const std::size_t count = left.size();
        at %= count;
        const int a = left[(at + count - 1) % count], b = left[at], c = left[(at + 1) % count];
        // Only a ring that crosses itself has no ear.
        if (IsEar(a_ring, left, a_ring[a], a_ring[b], a_ring[c]) || ++misses > count) {
            if (Turn(a_ring[a], a_ring[b], a_ring[c]) > 0)
                triangles.insert(triangles.end(), {a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        }
        ++at;  // Past the neighbour of a cut ear too: fans of slivers are slow to draw.
    }
    return triangles;
}
