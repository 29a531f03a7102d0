/*
 * Compares free memory, as a percentage of the total, with the limit: at the default of 10, 300 of
 * 4000 MB (7.5) refuses and 500 (12.5) passes.
 */
#include "sdk/memory/DeviceAdsRamChecker.h"

#include "sdk/memory/DeviceMemoryProvider.h"

namespace Sarnet {

bool DeviceAdsRamChecker::HaveEnoughRamForAd() const {
    using namespace DeviceMemoryProvider;

    const int64_t free = GetAvailableRamMb(), total = GetTotalRamMb();
    if (free == kUnknownMb || total == kUnknownMb || total <= 0)
        return true;
    return static_cast<double>(free) / static_cast<double>(total) * 100 >= m_adsRamMbRequiredPercent;
}

}  // namespace Sarnet
