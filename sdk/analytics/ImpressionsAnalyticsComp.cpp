/*
 * Starts the impressions service in two steps and then forwards the mediation's impression data to
 * it. The first frame asks for a dependency check; only an available result turns collection on,
 * sets the shared flag and subscribes LogAdPurchase. The flag is static, so other code can poll it
 * and set consent without holding an instance.
 */
#include "sdk/analytics/ImpressionsAnalyticsComp.h"

#include "platform/ImpressionsAnalytics.h"
#include "platform/Mediation.h"
#include "sdk/ads/AdsManager.h"

namespace TarvexAnalytics {

void ImpressionsAnalyticsComp::OnFirstFrame() {
    Service<ImpressionsAnalytics>().CheckDependencies(Bind(this, &ImpressionsAnalyticsComp::OnDependenciesChecked));
}

void ImpressionsAnalyticsComp::OnDependenciesChecked(EDependencyStatus a_status) {
    if (a_status != EDependencyStatus::AVAILABLE) {
        Log::Error("[Tarvex] Impressions analytics cannot start: {}", EnumName(a_status));
        return;
    }

    Service<ImpressionsAnalytics>().SetCollectionEnabled(true);
    *m_initialized = true;
    // Subscribing comes after collection is enabled, so the mediation event cannot bring an
    // impression here before the service is collecting. After a failed check there is no
    // subscription at all.
    Service<Mediation>().e_onImpressionData.Add(this, &ImpressionsAnalyticsComp::LogAdPurchase);
    if (m_debugLogsOn)
        Log::Info("[Tarvex] Impressions analytics has started");
}

void ImpressionsAnalyticsComp::SetConsentValues(bool a_hasConsent) {
    if (!Initialized()) {
        Log::Error("[Tarvex] Consent cannot be set: impressions analytics is not initialised");
        return;
    }
    if (!Tarvex::AdsManager::IsGDPR())
        return;

    using enum EConsentType;
    // The one answer is applied to all three types; the player is not asked about them separately.
    for (const EConsentType type : {AD_STORAGE, AD_PERSONALIZATION, AD_USER_DATA})
        Service<ImpressionsAnalytics>().SetConsent(type, a_hasConsent);
}

void ImpressionsAnalyticsComp::LogAdPurchase(const ImpressionData* a_impressionData) const {
    // Unpaid impressions end here. The code below dereferences revenue without another check, so
    // it depends on IsPaid having ruled out an impression that has none.
    if (!a_impressionData || !a_impressionData->IsPaid())
        return;

    const ImpressionData& impression = *a_impressionData;
    Service<ImpressionsAnalytics>().LogEvent("ad_impression", {{"ad_platform", Service<Mediation>().PlatformName()},
                                                               {"ad_source", impression.adNetwork},
                                                               {"ad_unit_name", impression.adUnitName},
                                                               {"ad_format", impression.adFormat},
                                                               {"value", *impression.revenue},
                                                               {"currency", ImpressionData::kCurrency}});
    if (m_debugLogsOn)
        Log::Info("[Tarvex] Logged an impression with revenue {}", *impression.revenue);
}

}  // namespace TarvexAnalytics
