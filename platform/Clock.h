#pragma once

#include <chrono>

#include "platform/Service.h"

/// The device's clocks. Game code reads them through Time and DateTime.
class Clock : public PlatformService {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    /// Seconds since some fixed moment. Never runs backwards.
    virtual double Monotonic() const = 0;
    /// The wall clock, which the player can set to anything at any time.
    virtual TimePoint UtcNow() const = 0;
    /// How far local time is ahead of UTC at that moment.
    virtual std::chrono::seconds UtcOffset(TimePoint a_moment) const = 0;
};
