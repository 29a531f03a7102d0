#pragma once

#include <type_traits>
#include <vector>

#include "tools/map_import/Geometry.h"

namespace MapImport {

using Cell = glm::ivec2;

/// Evenly spaced samples of the plane, addressed by cell or by a running index. Beyond its edge a grid repeats the
/// edge's samples.
template <class T>
struct Grid {
    Point origin{0};
    double step = 1;
    Cell size{0};
    std::vector<T> values;

    static Grid Over(const Box& a_box, double a_step, T a_value = {}) {
        const Cell size = Cell(glm::ceil(a_box.Size() / a_step)) + 1;
        return {a_box.min, a_step, size, std::vector<T>(size.x * size.y, a_value)};
    }

    int Count() const { return size.x * size.y; }
    Box Bounds() const { return {origin, PointAt(Count() - 1)}; }
    Cell CellOf(int a_index) const { return {a_index % size.x, a_index / size.x}; }
    int IndexOf(Cell a_cell) const {
        const Cell inside = glm::clamp(a_cell, Cell(0), size - 1);
        return inside.y * size.x + inside.x;
    }
    Point PointAt(int a_index) const { return origin + Point(CellOf(a_index)) * step; }

    T& operator[](int a_index) { return values[a_index]; }
    const T& operator[](int a_index) const { return values[a_index]; }
    T& operator[](Cell a_cell) { return values[IndexOf(a_cell)]; }
    const T& operator[](Cell a_cell) const { return values[IndexOf(a_cell)]; }

    const T& Nearest(Point a_point) const { return (*this)[Cell(glm::round((a_point - origin) / step))]; }
    T Interpolated(Point a_point) const {
        const Point at = (a_point - origin) / step;
        const Cell cell(glm::floor(at));
        const Point part = glm::fract(at);
        const auto row = [&](Cell a_left) { return glm::mix((*this)[a_left], (*this)[a_left + Cell(1, 0)], part.x); };
        return glm::mix(row(cell), row(cell + Cell(0, 1)), part.y);
    }

    /// A grid of the same layout that holds the function's result for each index.
    template <class Function, class Result = std::invoke_result_t<Function, int>>
    auto Map(Function a_function) const {
        using Value = std::conditional_t<std::is_same_v<Result, bool>, char, Result>;
        Grid<Value> result{origin, step, size, std::vector<Value>(values.size())};
        for (int i = 0; i < Count(); ++i)
            result[i] = a_function(i);
        return result;
    }
};

using Mask = Grid<char>;

/// The indices of the samples inside the rings, by the even-odd rule.
std::vector<int> SamplesInside(const Grid<int>& a_grid, const std::vector<Ring>& a_rings);

/// For each sample, the index of the nearest one that is set; -1 throughout when none is.
Grid<int> NearestSet(const Mask& a_mask);
Grid<double> DistanceToSet(const Mask& a_mask);

Mask Grown(const Mask& a_mask, double a_radius);
Mask Shrunk(const Mask& a_mask, double a_radius);
/// The share of set samples around each sample, from 0 to 1.
Grid<double> Blurred(const Mask& a_mask, double a_sigma);

/// The indices of each connected patch of set samples, the largest patch first.
std::vector<std::vector<int>> Patches(const Mask& a_mask);

/// The lines at which a field passes a level, with the higher side on their left. The field's edge must lie below it.
std::vector<Ring> Contours(const Grid<double>& a_field, double a_level);

}  // namespace MapImport
