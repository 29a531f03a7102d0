/*
 * Collects the figures of all measurements and turns them into one table and an exit code. Each
 * measurement runs under Google Benchmark and adds its rows through Report; the table is printed
 * after the last one. The run succeeds only if nothing threw and every row holds.
 */
#include "bench/Report.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <vector>

#include <fmt/core.h>

namespace {

struct Row {
    std::string figure;
    double result;
    std::string unit;
    std::optional<Limit> limit;

    // Without a lower bound the result is compared with itself, which passes. A NaN fails any
    // limit.
    bool Holds() const { return !limit || (result <= limit->most && result >= limit->least.value_or(result)); }

    std::string LimitText() const {
        if (!limit)
            return "";
        return limit->least ? fmt::format("{} to {} {}", *limit->least, limit->most, unit)
                            : fmt::format("at most {} {}", limit->most, unit);
    }
};

std::vector<Row> s_rows;
// Kept apart from the rows, as a measurement that throws may not have added one.
bool s_bFailed = false;

/// Says what has been measured so far, and leaves the figures to the table.
class Progress : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& a_runs) override {
        for (const Run& run : a_runs) {
            const std::string& name = run.run_name.function_name;
            // Progress goes to stderr, so stdout can be redirected for the table alone. The name
            // loses its prefix: "RunMeasurement/MapLoad" prints as "MapLoad".
            fmt::print(stderr, "{:>5.1f} s  {}\n", run.real_accumulated_time, name.substr(name.find('/') + 1));
        }
    }
};

void PrintTable() {
    constexpr auto kLine = "| {:<66} | {:>11} | {:<24} |\n";
    fmt::print("\n");
    fmt::print(kLine, "figure", "result", "limit");
    fmt::print("|{0:-<68}|{0:-<12}:|{0:-<26}|\n", "");
    for (const Row& row : s_rows) {
        // Two decimals below 10 and one from there on: 0.853 gives 0.85, and 12.34 gives 12.3.
        const std::string result = fmt::format("{:.{}f} {}", row.result, row.result < 10 ? 2 : 1, row.unit);
        fmt::print(kLine, row.figure, result, row.LimitText() + (row.Holds() ? "" : ": MISSED"));
    }
}

}  // namespace

void Report(std::string a_figure, double a_result, std::string a_unit, std::optional<Limit> a_limit) {
    s_rows.push_back({std::move(a_figure), a_result, std::move(a_unit), a_limit});
}

void RunMeasurement(benchmark::State& a_state, void (*a_measure)()) {
    for ([[maybe_unused]] auto once : a_state) {
        try {
            a_measure();
        } catch (const std::exception& error) {
            fmt::print(stderr, "FAILED: {}\n", error.what());
            s_bFailed = true;
        }
    }
}

int main(int a_count, char** a_arguments) {
    benchmark::Initialize(&a_count, a_arguments);
    if (benchmark::ReportUnrecognizedArguments(a_count, a_arguments))
        return EXIT_FAILURE;

    Progress progress;
    benchmark::RunSpecifiedBenchmarks(&progress);
    PrintTable();
    return !s_bFailed && std::ranges::all_of(s_rows, &Row::Holds) ? EXIT_SUCCESS : EXIT_FAILURE;
}
