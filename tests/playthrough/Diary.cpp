/*
 * Turns the diaries of a playthrough into a plain text table, one row for each map, with times as
 * hours, minutes and seconds and a dash for what did not happen.
 */
#include "tests/playthrough/Diary.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// The heading and the rows share this format, so a new column needs a field here and a value in
// both calls.
constexpr char kRow[] = "{:<15}{:>6}{:>9}{:>9}{:>9}{:>9}{:>10}{:>7}{:>9}{:>7}{:>11}{:>9}\n";

// Fractions of a second are dropped: 3725.9 gives 1:02:05.
std::string Clock(std::optional<double> a_seconds) {
    if (!a_seconds)
        return "-";
    const int seconds = static_cast<int>(*a_seconds);
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string Completion(const Diary& a_diary, std::size_t a_index) {
    return Clock(a_index < a_diary.completions.size() ? std::optional(a_diary.completions[a_index]) : std::nullopt);
}

}  // namespace

// A wait of exactly a_seconds does not count: with waits of 10, 30, 45 and 60, the share over 30
// is 0.5. There must be at least one wait, or this divides zero by zero.
double Diary::ShareOfWaitsOver(double a_seconds) const {
    const auto longer = std::ranges::count_if(waits, [&](double a_wait) { return a_wait > a_seconds; });
    return static_cast<double>(longer) / static_cast<double>(waits.size());
}

std::string Tabulate(const std::vector<Diary>& a_diaries) {
    std::string table = fmt::format(kRow, "map", "prices", "first", "second", "next", "played", "countries", "links",
                                    "upgrades", "boosts", "waits>30s", "longest");
    for (const Diary& diary : a_diaries) {
        // Both the share and the longest wait need a purchase to work with.
        if (diary.waits.empty())
            continue;
        table +=
            fmt::format(kRow, EnumName(diary.mode), fmt::format("x{}", diary.coefficient), Completion(diary, 0),
                        Completion(diary, 1), Clock(diary.openedNext), Clock(diary.seconds), diary.completions.size(),
                        diary.links, diary.upgrades, diary.boosts,
                        fmt::format("{:.0f}%", 100 * diary.ShareOfWaitsOver(30)), Clock(std::ranges::max(diary.waits)));
    }
    return table;
}
