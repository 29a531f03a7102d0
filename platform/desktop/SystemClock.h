#pragma once

#include "platform/Clock.h"

/// The machine's clocks and time zone.
class SystemClock final : public Clock {
public:
    double Monotonic() const override;
    TimePoint UtcNow() const override;
    std::chrono::seconds UtcOffset(TimePoint a_moment) const override;
};
