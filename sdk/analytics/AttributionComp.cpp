/*
 * Connects the attribution service with the campaign setup and with mediation's revenue data. Init
 * starts the service with this component as its receiver; the answer comes back through the
 * onConversionData methods, and a first launch hands its campaign to m_attributionSetup. That same
 * setup later decides, for each paid impression, which revenue reports LogAdRevenue sends.
 */
#include "sdk/analytics/AttributionComp.h"

#include <algorithm>

#include "platform/EventsAnalytics.h"
#include "platform/Json.h"
#include "platform/Mediation.h"
#include "sdk/ads/TarvexCustomSettings.h"
#include "toolkit/core/Persistence.h"

namespace TarvexAnalytics {
namespace {

// Impressions from this country are left out of both revenue reports.
constexpr std::string_view kUnreportedCountry = "CN";
constexpr std::string_view kInvariantTime = Orlix::Persistence::DTFormatSec;

Json ParseOrLog(const std::string& a_text) {
    try {
        // A parse error is caught here, so unreadable data does not throw into the service's
        // callback.
        return Json::Parse(a_text);
    } catch (const JsonError& error) {
        Log::Error("[Tarvex] The conversion data cannot be read: {}", error.what());
        return {};
    }
}

/// A member of any other kind counts as missing.
template <class T>
std::optional<T> Member(const Json& a_object, std::string_view a_name, Json::EKind a_kind) {
    // The kind is tested before the conversion. A first-launch flag sent as the text "true" is
    // therefore missing, not true.
    const Json* member = a_object.Find(a_name);
    return member && member->Kind() == a_kind ? std::optional(member->As<T>()) : std::nullopt;
}

/// In UTC, which is what a time without an offset is taken to be. The minimum when the text is no date.
DateTime ParseInstallTime(const std::string& a_text) {
    std::string iso = a_text;
    // ISO 8601 puts a T between date and time where the data may have a space. The patterns below
    // are tried on the untouched text, because they expect the space.
    std::replace(iso.begin(), iso.end(), ' ', 'T');
    if (const std::optional<DateTime> time = DateTime::ParseIso(iso))
        return time->Kind() == DateTime::EKind::LOCAL ? time->ToUniversalTime() : *time;

    for (const std::string_view pattern : {kInvariantTime, {"yyyy-MM-dd HH:mm"}, {"yyyy-MM-dd"}}) {
        if (const std::optional<DateTime> time = DateTime::ParseExact(a_text, pattern))
            return *time;
    }
    return DateTime::MinValue();
}

}  // namespace

void AttributionComp::Init() {
    // Comes before the service starts, since the conversion data it brings is applied to this
    // setup.
    m_attributionSetup.OnCreated();

    Attribution& service = Service<Attribution>();
    // Store, debug mode and consent data collection are all set before Start, so they hold from
    // the start of the session.
    if (!m_store.empty())
        service.SetOutOfStore(m_store);
    service.SetDebug(m_debugMode);
    service.Init(Tarvex::TarvexCustomSettings::ATTRIBUTION_DEV_KEY(), Ref<AttributionComp>(this));
    service.EnableTcfDataCollection(true);
    service.Start();

    Service<Mediation>().e_onImpressionData.Add(this, &AttributionComp::LogAdRevenue);
}

void AttributionComp::onConversionDataSuccess(const std::string& a_conversionData) {
    Service<Attribution>().WriteLog("onConversionDataSuccess", a_conversionData);
    // Only the examination is limited to once. The raw data is passed to the events service on
    // every call.
    if (!m_hasSuccessfullConversionData)
        ExamineConversionData(a_conversionData);
    Service<EventsAnalytics>().ReportExternalAttribution(a_conversionData);
}

void AttributionComp::ExamineConversionData(const std::string& a_conversionData) {
    const Json data = ParseOrLog(a_conversionData);
    const auto text = [&](std::string_view a_name) { return Member<std::string>(data, a_name, Json::EKind::STRING); };

    const std::optional<bool> bFirstLaunch = Member<bool>(data, "is_first_launch", Json::EKind::BOOLEAN);
    // Without a readable flag the data counts as not received: m_hasSuccessfullConversionData
    // stays false, and the next delivery is examined again.
    if (!bFirstLaunch.has_value())
        return;
    m_hasSuccessfullConversionData = true;

    // The campaign is applied on the first launch only, so later runs leave the setup as it is.
    if (!*bFirstLaunch) {
        Log::Info("[Tarvex] Not first launch");
    } else if (const std::optional<std::string> campaign = text("campaign")) {
        // A missing install time is treated like an unreadable one and becomes the minimum date.
        // The campaign is still applied.
        const DateTime installTime = ParseInstallTime(text("install_time").value_or(""));
        Log::Info("[Tarvex] Attribution collected: {} {}", *campaign, installTime.Format(kInvariantTime));
        m_attributionSetup.SetCampaign(*campaign, text("media_source"), installTime);
    } else {
        Log::Info("[Tarvex] Campaign in json is null");
    }
}

void AttributionComp::onConversionDataFail(const std::string& a_error) {
    Service<Attribution>().WriteLog("onConversionDataFail", a_error);
}

void AttributionComp::onAppOpenAttribution(const std::string& a_attributionData) {
    Service<Attribution>().WriteLog("onAppOpenAttribution", a_attributionData);
}

void AttributionComp::onAppOpenAttributionFailure(const std::string& a_error) {
    Service<Attribution>().WriteLog("onAppOpenAttributionFailure", a_error);
}

void AttributionComp::LogAdRevenue(const ImpressionData* a_impressionData) const {
    // The IsPaid test also protects the two places that read the revenue out of its optional, here
    // and in CustomAdRevenueEvent.
    if (!a_impressionData || !a_impressionData->IsPaid() || a_impressionData->country == kUnreportedCountry)
        return;

    const ImpressionData& impression = *a_impressionData;
    if (m_attributionSetup.CheckAFRevenueSendConditions(impression.adNetwork)) {
        const AdRevenue revenue{
            .monetizationNetwork = impression.adNetwork,
            .mediationNetwork = Service<Mediation>().PlatformName(),
            .currency = std::string(ImpressionData::kCurrency),
            .revenue = *impression.revenue,
        };
        Service<Attribution>().LogAdRevenue(
            revenue, {{"custom_AdUnitIdentifier", impression.adUnitId}, {"ad_type", impression.adFormat}});
    }
    // Independent of the check above. If that check refuses netB while there is ROF data, an
    // impression of netB worth 0.02 sends no regular revenue but does send ad_revenue_custom_netB.
    if (m_attributionSetup.HasSomeROFData())
        CustomAdRevenueEvent(impression);
}

// The network's name appears twice, as the end of the event's name and as the key of the amount,
// which is sent as text: netB = "0.02". The caller must have made sure that the revenue is set.
void AttributionComp::CustomAdRevenueEvent(const ImpressionData& a_data) const {
    Service<Attribution>().SendEvent(
        fmt::format("{}{}", CUSTOM_AD_REVENUE_PREFIX, a_data.adNetwork),
        {{"ad_type", a_data.adFormat}, {a_data.adNetwork, fmt::format("{}", *a_data.revenue)}});
}

}  // namespace TarvexAnalytics
