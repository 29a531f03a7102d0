#pragma once

namespace Sarnet {

/// The rule for how much free memory an ad needs.
struct DeviceAdsRamChecker {
    float m_adsRamMbRequiredPercent = 10;

    /// Reads the figures anew. Figures that cannot be had allow the ad.
    bool HaveEnoughRamForAd() const;
};

}  // namespace Sarnet
