/*
 * Turns each analytics call into a record in the service's own file. Named events go through
 * WriteEvent, everything else through Write under a fixed kind.
 */
#include "platform/local/LocalAnalytics.h"

#include "platform/Version.h"
#include "platform/services/AnswerLater.h"

void LocalEventsAnalytics::Activate(const EventsAnalyticsConfig& /*a_config*/) {
    m_records.Write("activate", {{"version", ApplicationVersion()}});
}

void LocalEventsAnalytics::ReportEvent(std::string_view a_name, std::string_view a_parametersJson) {
    // Parsed first, so that the parameters are stored as a JSON tree and not as a quoted string.
    m_records.WriteEvent(a_name, Json::Parse(a_parametersJson));
}

void LocalEventsAnalytics::SendEventsBuffer() {
    // Leaves only a mark that a flush was asked for.
    m_records.Write("flush");
}

void LocalEventsAnalytics::ReportProfileAttribute(std::string_view a_name, std::string_view a_value) {
    m_records.Write("profile", {{"name", a_name}, {"value", a_value}});
}

void LocalEventsAnalytics::ReportExternalAttribution(std::string_view a_conversionData) {
    m_records.Write("attribution", {{"data", a_conversionData}});
}

void LocalImpressionsAnalytics::CheckDependencies(Callback<EDependencyStatus> a_onChecked) {
    AnswerLater(*this, [a_onChecked] { a_onChecked(EDependencyStatus::AVAILABLE); });
}

void LocalImpressionsAnalytics::SetConsent(EConsentType a_type, bool a_bGranted) {
    // Recorded even while collection is off, and does not switch it on or off.
    m_records.Write("consent", {{"name", EnumName(a_type)}, {"granted", a_bGranted}});
}

void LocalImpressionsAnalytics::LogEvent(std::string_view a_name, const EventParameters& a_parameters) {
    // Events that arrive before SetCollectionEnabled(true) are dropped, not kept for later.
    if (m_bCollecting)
        m_records.WriteEvent(a_name, ToJsonTree(a_parameters));
}
