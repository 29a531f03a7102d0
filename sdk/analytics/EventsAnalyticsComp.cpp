/*
 * Turns typed calls about ads, ratings and free-form events into named events with parameters and
 * passes them to the events service. The ad and rating methods only build parameters and go
 * through SendCustomEvent, which holds the activation check, the optional flush and the debug log.
 * Profile attributes take their own path with the same check. Activate has to run first, because a
 * call made earlier is dropped, not queued.
 */
#include "sdk/analytics/EventsAnalyticsComp.h"

#include "platform/EventsAnalytics.h"
#include "platform/Mediation.h"

namespace TarvexAnalytics {
namespace {

using Tarvex::AdInfo;
using Tarvex::EAdType;

constexpr int kSessionTimeoutSeconds = 300;

// A string value is appended as its own text, any other kind through its JSON form. Each pair
// begins with a line break, so the parameters appear as a list under the event's name in the log.
std::string Describe(const EventParameters& a_parameters) {
    std::string text;
    for (const auto& [key, value] : a_parameters) {
        const bool bText = value.Kind() == Json::EKind::STRING;
        text += fmt::format("\n{}: {}", key, bText ? value.As<std::string>() : value.ToString());
    }
    return text;
}

}  // namespace

void EventsAnalyticsComp::Activate() {
    Service<EventsAnalytics>().Activate({
        .apiKey = Tarvex::AdsManager::LoadTarvexCustomSettings().eventsAnalyticsKey,
        .bCrashReporting = true,
        .sessionTimeoutSeconds = kSessionTimeoutSeconds,
        .bLocationTracking = false,
        .bLogs = false,
        .bFirstActivationAsUpdate = false,
        .bDataSending = true,
    });
    m_bActive = true;
}

void EventsAnalyticsComp::SendCustomEvent(std::string_view a_name, const EventParameters& a_parameters,
                                          bool a_bFlush) const {
    if (!m_bActive)
        return;

    EventsAnalytics& service = Service<EventsAnalytics>();
    service.ReportEvent(a_name, ToJson(a_parameters));
    if (a_bFlush)
        service.SendEventsBuffer();
    if (m_debugLogsOnDevice)
        Log::Info("Event: {} and params: {}", a_name, Describe(a_parameters));
}

void EventsAnalyticsComp::SendProfileAttribute(std::string_view a_name, std::string_view a_value) const {
    if (!m_bActive)
        return;

    Service<EventsAnalytics>().ReportProfileAttribute(a_name, a_value);
    // Attributes are flushed at once, whereas a custom event stays in the service's buffer unless
    // the caller asks for a flush.
    Service<EventsAnalytics>().SendEventsBuffer();
}

void EventsAnalyticsComp::VideoAdAvailable(const AdInfo& a_ad) const {
    SendCustomEvent("video_ads_available", GetAdAttributes(a_ad));
}

void EventsAnalyticsComp::VideoAdStarted(const AdInfo& a_ad) const {
    SendCustomEvent("video_ads_started", GetAdAttributes(a_ad));
}

void EventsAnalyticsComp::VideoAdWatched(const AdInfo& a_ad) const {
    SendCustomEvent("video_ads_watch", GetAdAttributes(a_ad));
}

void EventsAnalyticsComp::VideoAdError(const MediationAdInfo* a_adInfo, const MediationError* a_error, EAdType,
                                       std::string_view a_placement) const {
    // The network is named only when both records are present. An ad record without an error still
    // reports "unknown", as does an empty network name.
    const bool bNetworkKnown = a_adInfo && a_error && !a_adInfo->adNetwork.empty();
    SendCustomEvent("ad_display_error",
                    {{"network", bNetworkKnown ? a_adInfo->adNetwork : "unknown"},
                     {"error_message", a_error && !a_error->message.empty() ? a_error->message : "NULL"},
                     {"error_code", a_error ? std::to_string(a_error->code) : "NULL"},
                     {"placement", a_placement}});
}

void EventsAnalyticsComp::RateUs(int a_result) const {
    SendCustomEvent("rate_us", {{"rate_result", a_result}});
}

EventParameters EventsAnalyticsComp::GetAdAttributes(const AdInfo& a_ad) {
    // Any type other than rewarded and banner is reported as "interstitial".
    const bool bOwnName = a_ad.AdType == EAdType::REWARDED || a_ad.AdType == EAdType::BANNER;
    return {{"ad_type", bOwnName ? Tarvex::AdTypeName(a_ad.AdType) : "interstitial"},
            {"placement", a_ad.Placement},
            {"connection", a_ad.HasInternet},
            {"result", a_ad.Availability}};
}

}  // namespace TarvexAnalytics
