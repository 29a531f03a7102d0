/*
 * Asks the device service for both figures at each getter call and returns one, so a free and a
 * total figure come from separate readings.
 */
#include "sdk/memory/DeviceMemoryProvider.h"

#include "platform/Device.h"
#include "platform/Log.h"

namespace Sarnet::DeviceMemoryProvider {
namespace {

MemoryFigures ReadFigures() {
    if (const std::optional<MemoryFigures> figures = Service<Device>().Memory())
        return *figures;
    Log::Error("The device's memory figures cannot be read");
    // Dividing kUnknownBytes by kBytesPerMb gives exactly kUnknownMb, so callers can still
    // recognise it in megabytes.
    return {kUnknownBytes, kUnknownBytes};
}

}  // namespace

int64_t GetAvailableRamBytes() {
    return ReadFigures().availableBytes;
}

int64_t GetTotalRamBytes() {
    return ReadFigures().totalBytes;
}

}  // namespace Sarnet::DeviceMemoryProvider
