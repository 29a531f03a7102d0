#pragma once

#include <cstdint>
#include <limits>

/// The device's memory figures, read anew at every call. A figure that cannot be had is logged.
namespace Sarnet::DeviceMemoryProvider {

inline constexpr int64_t kBytesPerMb = 1024 * 1024;
inline constexpr int64_t kUnknownBytes = std::numeric_limits<int64_t>::max();
inline constexpr int64_t kUnknownMb = kUnknownBytes / kBytesPerMb;

int64_t GetAvailableRamBytes();
int64_t GetTotalRamBytes();

// Whole megabytes, rounded down.
inline int64_t GetAvailableRamMb() {
    return GetAvailableRamBytes() / kBytesPerMb;
}
inline int64_t GetTotalRamMb() {
    return GetTotalRamBytes() / kBytesPerMb;
}

}  // namespace Sarnet::DeviceMemoryProvider
