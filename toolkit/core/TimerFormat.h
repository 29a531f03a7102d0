#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/PerApp.h"

namespace Orlix {

/// Display texts of a duration in seconds. The examples are of 3725 s.
class TimerFormat {
public:
    /// For days, hours, minutes and seconds.
    using Postfixes = std::array<std::string, 4>;

    /// "1h": the largest unit alone.
    static std::string OneDigitTime(double a_seconds);
    /// "1h 2m"
    static std::string ShortTime_ZeroesFree(double a_seconds);
    /// "01h 02m"
    static std::string ShortTime(double a_seconds);
    static std::string ShortTime(double a_seconds, const Postfixes& a_timePostfixes);
    /// "01h 02m 05s", after the days when there are any.
    static std::string LongTime(double a_seconds);
    static std::string LongTime(double a_seconds, const Postfixes& a_timePostfixes);
    /// "01:02:05"; minutes and seconds always show.
    static std::string TimeWithoutLocale(double a_seconds);

    /// Takes the first four. Fewer than four change nothing.
    static void SetTimePostfixes(const std::vector<std::string>& a_newTimeIds);

private:
    struct CurrentPostfixes : Postfixes {
        CurrentPostfixes() : Postfixes{"d", "h", "m", "s"} {}
    };

    static inline PerApp<CurrentPostfixes> TimeIds;
};

}  // namespace Orlix
