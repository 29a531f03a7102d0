#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

/// A signed length of time, in ticks of 100 ns. Values too long to hold stop at the limit; a NaN gives zero.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t a_ticks) : m_ticks(a_ticks) {}

    /// These round to the nearest millisecond, halves away from zero.
    static TimeSpan FromSeconds(double a_seconds);
    static TimeSpan FromMinutes(double a_minutes) { return FromSeconds(a_minutes * 60); }
    static TimeSpan FromHours(double a_hours) { return FromMinutes(a_hours * 60); }
    static TimeSpan FromDays(double a_days) { return FromHours(a_days * 24); }

    int64_t Ticks() const { return m_ticks; }
    double TotalSeconds() const { return static_cast<double>(m_ticks) / kTicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(m_ticks) / kTicksPerMinute; }

    /// The parts that a clock would show. A negative span has negative parts.
    int Days() const { return static_cast<int>(m_ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(m_ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(m_ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(m_ticks / kTicksPerSecond % 60); }

    TimeSpan operator+(TimeSpan a_other) const;
    TimeSpan operator-(TimeSpan a_other) const;
    auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t m_ticks = 0;
};

/// A moment of the Gregorian calendar between the years 1 and 9999; arithmetic stops at those limits.
/// The default is the minimum, which stands for "never". Comparing and subtracting ignore the kind.
class DateTime {
public:
    enum class EKind { UNSPECIFIED, UTC, LOCAL };

    constexpr DateTime() = default;
    /// Throws std::out_of_range for a date or time that does not exist.
    DateTime(int a_year, int a_month, int a_day, int a_hour = 0, int a_minute = 0, int a_second = 0,
             EKind a_kind = EKind::UNSPECIFIED);

    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime FromTicks(int64_t a_ticks, EKind a_kind = EKind::UNSPECIFIED);
    static DateTime FromTimePoint(std::chrono::system_clock::time_point a_moment);

    /// These read the running application's clock. `Now` and `Today` are local.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }

    /// Ticks since the start of the year 1.
    int64_t Ticks() const { return m_ticks; }
    EKind Kind() const { return m_kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    /// 1 on the first of January.
    int DayOfYear() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::kTicksPerDay); }
    /// The midnight at which this day began.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double a_seconds) const { return *this + TimeSpan::FromSeconds(a_seconds); }
    DateTime AddMinutes(double a_minutes) const { return *this + TimeSpan::FromMinutes(a_minutes); }
    DateTime AddHours(double a_hours) const { return *this + TimeSpan::FromHours(a_hours); }
    DateTime AddDays(double a_days) const { return *this + TimeSpan::FromDays(a_days); }

    /// The same clock reading under another kind.
    DateTime WithKind(EKind a_kind) const { return FromTicks(m_ticks, a_kind); }
    /// The same moment on the other clock. An unspecified value is taken to be on the one converted from.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    /// A pattern is made of yyyy, MM, dd, HH, mm and ss; any other character stands for itself.
    /// No text depends on the device's language.
    std::string Format(std::string_view a_pattern) const;
    /// Nothing unless the whole text fits the pattern and names a moment that exists. The kind is unspecified.
    static std::optional<DateTime> ParseExact(std::string_view a_text, std::string_view a_pattern);

    /// ISO 8601 with every tick and the kind: "2024-12-31T23:59:59.5Z", "...+02:00" when local, bare when unspecified.
    std::string ToIso() const;
    /// A text with an offset gives that moment in local time.
    static std::optional<DateTime> ParseIso(std::string_view a_text);

    DateTime operator+(TimeSpan a_span) const { return FromTicks((TimeSpan(m_ticks) + a_span).Ticks(), m_kind); }
    DateTime operator-(TimeSpan a_span) const { return FromTicks((TimeSpan(m_ticks) - a_span).Ticks(), m_kind); }
    TimeSpan operator-(DateTime a_other) const { return TimeSpan(m_ticks - a_other.m_ticks); }
    bool operator==(const DateTime& a_other) const { return m_ticks == a_other.m_ticks; }
    std::strong_ordering operator<=>(const DateTime& a_other) const { return m_ticks <=> a_other.m_ticks; }
    friend std::ostream& operator<<(std::ostream& a_stream, const DateTime& a_value);

private:
    int64_t m_ticks = 0;
    EKind m_kind = EKind::UNSPECIFIED;
};
