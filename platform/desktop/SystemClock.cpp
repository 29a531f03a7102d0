/*
 * Reads monotonic and UTC time from std::chrono, and the local offset from the C library.
 */
#include "platform/desktop/SystemClock.h"

#include <ctime>

double SystemClock::Monotonic() const {
    // The epoch is arbitrary, so only differences between readings mean anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Clock::TimePoint SystemClock::UtcNow() const {
    return std::chrono::system_clock::now();
}

std::chrono::seconds SystemClock::UtcOffset(TimePoint a_moment) const {
    const std::time_t moment = std::chrono::system_clock::to_time_t(a_moment);
    std::tm local{};
    // Seconds east of UTC at that moment, daylight saving included: UTC+2 gives 7200. A failed
    // conversion gives 0.
    return std::chrono::seconds(localtime_r(&moment, &local) ? local.tm_gmtoff : 0);
}
