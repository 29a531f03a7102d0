#pragma once

#include <string_view>

#include "platform/Component.h"
#include "platform/EventParameters.h"
#include "sdk/ads/AdsManager.h"

namespace TarvexAnalytics {

/// Words the SDK's events and hands all events to the events service. Until Activate it drops them.
class EventsAnalyticsComp : public Component {
public:
    /// Logs every event that is sent.
    bool m_debugLogsOnDevice = false;

    void Activate();

    void SendCustomEvent(std::string_view a_name, const EventParameters& a_parameters, bool a_bFlush = false) const;
    void SendProfileAttribute(std::string_view a_name, std::string_view a_value) const;

    void VideoAdAvailable(const Tarvex::AdInfo& a_ad) const;
    void VideoAdStarted(const Tarvex::AdInfo& a_ad) const;
    void VideoAdWatched(const Tarvex::AdInfo& a_ad) const;
    /// Either record may be null.
    void VideoAdError(const MediationAdInfo* a_adInfo, const MediationError* a_error, Tarvex::EAdType a_adType,
                      std::string_view a_placement) const;
    void RateUs(int a_result) const;

    static EventParameters GetAdAttributes(const Tarvex::AdInfo& a_ad);

private:
    bool m_bActive = false;
};

}  // namespace TarvexAnalytics
