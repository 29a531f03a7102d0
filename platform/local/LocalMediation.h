#pragma once

#include "platform/Mediation.h"

/// Fills every slot with a placeholder, so that each rewarded offer of the game can be played. It reports no revenue.
class LocalMediation final : public Mediation {
public:
    std::string PlatformName() const override;
    /// Placeholders are the same for everyone.
    void SetConsent(bool /*a_bHasConsent*/) override {}
    void Init(std::string_view a_appKey) override;

    std::shared_ptr<FullScreenAd> CreateRewardedAd(std::string_view a_adUnitId) override;
    std::shared_ptr<FullScreenAd> CreateInterstitialAd(std::string_view a_adUnitId) override;
    std::shared_ptr<BannerAd> CreateBannerAd(std::string_view a_adUnitId, const BannerConfig& a_config) override;
};
