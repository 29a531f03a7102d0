#pragma once

#include <string>

#include "platform/Describe.h"
#include "platform/Math.h"

namespace Tarvex {

/// The keys, ad unit ids and banner options of the outside services, from the member of this name in settings.json.
struct TarvexCustomSettings {
    bool bUseRewardeds = false, bUseInters = false, bUseBanners = false, bShowMediationDebugger = false;
    std::string BannerID, InterstitialID, RewardedID;
    std::string BannerID_IOS, InterstitialID_IOS, RewardedID_IOS;
    Color BannerBackground;
    std::string eventsAnalyticsKey;
    std::string attributionAppId_ios;
    std::string mediationAppKey, mediationAppKey_ios;
    bool useTopBannerPosition = false;

    /// The attribution service's developer key.
    static std::string ATTRIBUTION_DEV_KEY();

    void Set(const TarvexCustomSettings& a_other) { *this = a_other; }

    JSON_RECORD(TarvexCustomSettings, bUseRewardeds, bUseInters, bUseBanners, bShowMediationDebugger, BannerID,
                InterstitialID, RewardedID, BannerID_IOS, InterstitialID_IOS, RewardedID_IOS, BannerBackground,
                eventsAnalyticsKey, attributionAppId_ios, mediationAppKey, mediationAppKey_ios, useTopBannerPosition)
};

}  // namespace Tarvex
