#include "toolkit/core/TimerFormat.h"

#include <algorithm>

#include "platform/DateTime.h"
#include "platform/Format.h"

namespace Orlix {

namespace {

enum EUnit { DAYS, HOURS, MINUTES, SECONDS };

class Duration {
public:
    explicit Duration(double a_seconds) {
        const TimeSpan span = TimeSpan::FromSeconds(a_seconds);
        m_parts = {span.Days(), span.Hours(), span.Minutes(), span.Seconds()};
    }

    /// The largest unit that is not zero, or else the one given.
    int LargestUnit(EUnit a_atLeast) const {
        int unit = DAYS;
        while (unit < a_atLeast && m_parts[unit] == 0)
            ++unit;
        return unit;
    }

    std::string Text(int a_first, int a_last, int a_digits, const TimerFormat::Postfixes& a_postfixes,
                     std::string_view a_separator = " ") const {
        std::string text;
        for (int unit = a_first; unit <= a_last; ++unit) {
            const int width = a_digits + (m_parts[unit] < 0 ? 1 : 0);
            text +=
                fmt::format("{}{:0{}}{}", unit > a_first ? a_separator : "", m_parts[unit], width, a_postfixes[unit]);
        }
        return text;
    }

    std::string TwoUnits(int a_digits, const TimerFormat::Postfixes& a_postfixes) const {
        const int first = LargestUnit(MINUTES);
        return Text(first, first + 1, a_digits, a_postfixes);
    }

private:
    std::array<int, 4> m_parts;
};

}  // namespace

std::string TimerFormat::OneDigitTime(double a_seconds) {
    const Duration duration(a_seconds);
    const int unit = duration.LargestUnit(SECONDS);
    return duration.Text(unit, unit, 1, *TimeIds);
}

std::string TimerFormat::ShortTime_ZeroesFree(double a_seconds) {
    return Duration(a_seconds).TwoUnits(1, *TimeIds);
}

std::string TimerFormat::ShortTime(double a_seconds) {
    return ShortTime(a_seconds, *TimeIds);
}

std::string TimerFormat::ShortTime(double a_seconds, const Postfixes& a_timePostfixes) {
    return Duration(a_seconds).TwoUnits(2, a_timePostfixes);
}

std::string TimerFormat::LongTime(double a_seconds) {
    return LongTime(a_seconds, *TimeIds);
}

std::string TimerFormat::LongTime(double a_seconds, const Postfixes& a_timePostfixes) {
    const Duration duration(a_seconds);
    return duration.Text(duration.LargestUnit(HOURS), SECONDS, 2, a_timePostfixes);
}

std::string TimerFormat::TimeWithoutLocale(double a_seconds) {
    const Duration duration(a_seconds);
    return duration.Text(duration.LargestUnit(MINUTES), SECONDS, 2, {}, ":");
}

void TimerFormat::SetTimePostfixes(const std::vector<std::string>& a_newTimeIds) {
    if (a_newTimeIds.size() >= TimeIds->size())
        std::copy_n(a_newTimeIds.begin(), TimeIds->size(), TimeIds->begin());
}

}  // namespace Orlix
