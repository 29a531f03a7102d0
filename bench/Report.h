#pragma once

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

/// The range that a figure must lie in.
struct Limit {
    std::optional<double> least;
    double most = 0;
};

inline Limit AtMost(double a_most) {
    return {.most = a_most};
}

/// Adds a row to the table that is printed at the end. A figure with no limit is there for comparison.
void Report(std::string a_figure, double a_result, std::string a_unit, std::optional<Limit> a_limit = std::nullopt);

/// Runs the function once. When it throws, the whole run counts as failed, and goes on with the next.
void RunMeasurement(benchmark::State& a_state, void (*a_measure)());

/// Makes a function that reports figures part of the run, under its own name for --benchmark_filter.
#define MEASUREMENT(function) BENCHMARK_CAPTURE(RunMeasurement, function, function)->Iterations(1)
