/*
 * Passes events from the game and the ads manager to the events component on the same object. The
 * static methods and the ad handlers all reach it through EventsComp, which copes with a missing
 * manager or component, so a caller needs no check of its own. OnCreate finds the components,
 * OnFirstFrame subscribes to the ads, and Init, called separately, starts the services.
 */
#include "sdk/analytics/AnalyticsManager.h"

#include "platform/SceneObject.h"
#include "sdk/analytics/AttributionComp.h"
#include "sdk/analytics/EventsAnalyticsComp.h"
#include "sdk/analytics/PlaytimeDataSaver.h"

namespace TarvexAnalytics {

using Tarvex::AdInfo;
using Tarvex::AdsManager;

void AnalyticsManager::OnCreate() {
    // An instance that fails to claim the singleton stops here, without looking up its components.
    if (!Claim("Already have Analytics on scene!"))
        return;
    m_eventsAnalyticsComp = Object().Get<EventsAnalyticsComp>();
    m_playtimeDataSaver = Object().Get<PlaytimeDataSaver>();
}

void AnalyticsManager::OnFirstFrame() {
    // With the flag off, SubscribeToAdsManager has to be called from elsewhere, or no ad event is
    // reported.
    if (m_subscribeToAdsOnStart)
        SubscribeToAdsManager();
}

void AnalyticsManager::SubscribeToAdsManager() {
    AdsManager::e_onAdAvailable->Add(this, &AnalyticsManager::OnAdAvailable);
    AdsManager::e_onAdShown->Add(this, &AnalyticsManager::OnAdWatched);
    AdsManager::e_onAdDisplayError->Add(this, &AnalyticsManager::OnAdError);
    AdsManager::e_onAdStarted->Add(this, &AnalyticsManager::OnAdStarted);
    AdsManager::e_onBannerShown->Add(this, &AnalyticsManager::OnBannerLoaded);
}

void AnalyticsManager::Init() {
    // The flag is set before the work starts and stays set even when a component is missing, so
    // Init cannot be repeated to pick one up. EventsComp reads it to decide whether a late events
    // component needs activating.
    if (std::exchange(m_initialized, true)) {
        Log::Error("[Tarvex] Analytics is trying to initialize for the second time. Check if there is a logic error!");
        return;
    }

    if (m_eventsAnalyticsComp) {
        m_eventsAnalyticsComp->Activate();
        Log::Info("[Tarvex] Events analytics is initialised");
    } else {
        Log::Error("[Tarvex] Events analytics is not initialised: its component is missing");
    }

    // Looked up here and not in OnCreate, so an attribution component added at any time before
    // Init is found. One added later is not, since nothing looks again. Either service starts even
    // if the other's component is missing.
    m_attributionComp = Object().Get<AttributionComp>();
    if (m_attributionComp) {
        m_attributionComp->Init();
        Log::Info("[Tarvex] Attribution is initialised");
    } else {
        Log::Error("[Tarvex] Attribution is not initialised: its component is missing");
    }
}

// Gives the cached component, or looks for it again when there is none. The call that finds a late
// one still returns null, so its own event is dropped and the following one is sent.
EventsAnalyticsComp* AnalyticsManager::EventsComp() {
    if (!Exist()) {
        Log::Error("[Tarvex] Analytics Manager doesn't exist!");
        return nullptr;
    }

    AnalyticsManager& manager = Instance();
    if (manager.m_eventsAnalyticsComp)
        return manager.m_eventsAnalyticsComp.Get();

    // One that was added late serves from the next event on.
    manager.m_eventsAnalyticsComp = manager.Object().Get<EventsAnalyticsComp>();
    if (!manager.m_eventsAnalyticsComp)
        Log::Error("[Tarvex] The events analytics component doesn't exist here!");
    else if (manager.m_initialized)
        manager.m_eventsAnalyticsComp->Activate();
    return nullptr;
}

void AnalyticsManager::CustomEvent(std::string_view a_eventName, const EventParameters& a_parameters,
                                   bool a_sendEventsBuffer) {
    if (EventsAnalyticsComp* events = EventsComp())
        events->SendCustomEvent(a_eventName, a_parameters, a_sendEventsBuffer);
}

void AnalyticsManager::RateUs(int a_result) {
    if (EventsAnalyticsComp* events = EventsComp())
        events->RateUs(a_result);
}

void AnalyticsManager::ABTestInitProfileAttributes(std::string_view a_group) {
    if (EventsAnalyticsComp* events = EventsComp())
        events->SendProfileAttribute("ab_test_group", a_group);
}

void AnalyticsManager::OnAdAvailable(const AdInfo& a_ad) {
    if (EventsAnalyticsComp* events = EventsComp())
        events->VideoAdAvailable(a_ad);
}

void AnalyticsManager::OnAdStarted(const AdInfo& a_ad) {
    if (EventsAnalyticsComp* events = EventsComp())
        events->VideoAdStarted(a_ad);
}

void AnalyticsManager::OnAdWatched(const AdInfo& a_ad) {
    if (EventsAnalyticsComp* events = EventsComp()) {
        events->VideoAdWatched(a_ad);
        // The saver is optional and is told after the event has been handed over. Without an
        // events component neither of them hears of the ad.
        if (m_playtimeDataSaver)
            m_playtimeDataSaver->OnAdWatched(a_ad);
    }
}

void AnalyticsManager::OnAdError(const MediationAdInfo* a_adInfo, const MediationError* a_error,
                                 Tarvex::EAdType a_adType, const std::string& a_placement) {
    // Both records may be null and are passed on unchecked, so VideoAdError has to allow for that.
    if (EventsAnalyticsComp* events = EventsComp())
        events->VideoAdError(a_adInfo, a_error, a_adType, a_placement);
}

void AnalyticsManager::OnBannerLoaded() {
    CustomEvent("banner_shown");
}

}  // namespace TarvexAnalytics
