#pragma once

#include <string>
#include <string_view>

#include "platform/Service.h"

struct EventsAnalyticsConfig {
    std::string apiKey;
    bool bCrashReporting = false;
    int sessionTimeoutSeconds = 0;
    bool bLocationTracking = false;
    bool bLogs = false;
    bool bFirstActivationAsUpdate = false;
    bool bDataSending = false;

    bool operator==(const EventsAnalyticsConfig&) const = default;
};

/// The analytics service that takes the game's events. Activate comes before every other call.
class EventsAnalytics : public PlatformService {
public:
    virtual void Activate(const EventsAnalyticsConfig& a_config) = 0;

    /// The parameters are the text of one JSON object.
    virtual void ReportEvent(std::string_view a_name, std::string_view a_parametersJson) = 0;
    /// Sends what has been reported now, instead of when the service sees fit.
    virtual void SendEventsBuffer() = 0;
    /// Sets one attribute of the user's profile, and reports the profile.
    virtual void ReportProfileAttribute(std::string_view a_name, std::string_view a_value) = 0;
    /// The attribution service's conversion data, as it came.
    virtual void ReportExternalAttribution(std::string_view a_conversionData) = 0;
};
