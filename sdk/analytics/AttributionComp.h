#pragma once

#include <string>

#include "platform/Attribution.h"
#include "platform/Component.h"
#include "sdk/ads/AFAttributionSetup.h"

struct ImpressionData;

namespace TarvexAnalytics {

/// Starts the attribution service, applies the install campaign on the first launch, and reports ad revenue.
class AttributionComp : public Component, public ConversionDataReceiver {
public:
    static constexpr std::string_view CUSTOM_AD_REVENUE_PREFIX = "ad_revenue_custom_";

    bool m_debugMode = false;
    /// The store's name, for a build that is distributed outside the usual one.
    std::string m_store;

    /// Once, after the consent gate.
    void Init();

    void onConversionDataSuccess(const std::string& a_conversionData) override;
    void onConversionDataFail(const std::string& a_error) override;
    void onAppOpenAttribution(const std::string& a_attributionData) override;
    void onAppOpenAttributionFailure(const std::string& a_error) override;

    void LogAdRevenue(const ImpressionData* a_impressionData) const;

private:
    void ExamineConversionData(const std::string& a_conversionData);
    void CustomAdRevenueEvent(const ImpressionData& a_data) const;

    Tarvex::AFAttributionSetup m_attributionSetup;
    bool m_hasSuccessfullConversionData = false;
};

}  // namespace TarvexAnalytics
