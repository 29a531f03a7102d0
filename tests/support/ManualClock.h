#pragma once

#include <chrono>

#include "platform/Clock.h"

/// A clock that moves only when it is told to. It starts at noon UTC on 10 March 2026.
class ManualClock : public Clock {
public:
    double Monotonic() const override { return m_monotonic; }
    TimePoint UtcNow() const override { return m_utc; }
    std::chrono::seconds UtcOffset(TimePoint) const override { return m_utcOffset; }

    /// Time passes.
    void Advance(double a_seconds) {
        m_monotonic += a_seconds;
        Shift(a_seconds);
    }

    // The player changes the device's settings.
    void Shift(double a_seconds) {
        m_utc += std::chrono::round<TimePoint::duration>(std::chrono::duration<double>(a_seconds));
    }
    void SetUtc(std::chrono::year_month_day a_date, std::chrono::seconds a_timeOfDay = {}) {
        m_utc = std::chrono::sys_days(a_date) + a_timeOfDay;
    }
    void SetUtcOffset(std::chrono::seconds a_offset) { m_utcOffset = a_offset; }

private:
    double m_monotonic = 0;
    TimePoint m_utc = std::chrono::sys_days(std::chrono::year(2026) / 3 / 10) + std::chrono::hours(12);
    std::chrono::seconds m_utcOffset{0};
};
