#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/EventParameters.h"
#include "sdk/Singleton.h"
#include "sdk/ads/AdsManager.h"

namespace TarvexAnalytics {

class AttributionComp;
class EventsAnalyticsComp;
class PlaytimeDataSaver;

/// The one entry for analytics events, which also turns the ads manager's events into them. It shares its object with
/// an EventsAnalyticsComp, a PlaytimeDataSaver and an AttributionComp, and survives scene loads.
/// Whatever is reported before Init, and so before the consent gate has been passed, is dropped.
class AnalyticsManager : public Tarvex::Singleton<AnalyticsManager> {
public:
    static constexpr std::string_view kObjectName = "AnalyticsManager";
    static constexpr std::string_view kNotCreatedError = "AnalyticsManager wasn't created yet!";

    /// The ads manager calls Init once it has the consent flow's result.
    bool m_useAutoInit = true;
    bool m_subscribeToAdsOnStart = true;

    /// CustomEvent("level_start", {{"country", "PT"}, {"level", 3}}). The flag has the event sent at once.
    static void CustomEvent(std::string_view a_eventName, const EventParameters& a_parameters = {},
                            bool a_sendEventsBuffer = false);
    static void RateUs(int a_result);
    static void ABTestInitProfileAttributes(std::string_view a_group);

    /// Starts the events service and the attribution service. Once only.
    void Init();
    bool IsInitialized() const { return m_initialized; }
    void SubscribeToAdsManager();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    /// Null, after an error line, when the manager or its events component is missing.
    static EventsAnalyticsComp* EventsComp();

    void OnAdAvailable(const Tarvex::AdInfo& a_ad);
    void OnAdStarted(const Tarvex::AdInfo& a_ad);
    void OnAdWatched(const Tarvex::AdInfo& a_ad);
    void OnAdError(const MediationAdInfo* a_adInfo, const MediationError* a_error, Tarvex::EAdType a_adType,
                   const std::string& a_placement);
    void OnBannerLoaded();

    Ref<EventsAnalyticsComp> m_eventsAnalyticsComp;
    Ref<PlaytimeDataSaver> m_playtimeDataSaver;
    Ref<AttributionComp> m_attributionComp;
    bool m_initialized = false;
};

}  // namespace TarvexAnalytics
