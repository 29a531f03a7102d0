/*
 * Declares two independent services that each own a record file, whose path is given at
 * construction. They share no state.
 */
#pragma once

// The two analytics services, which keep what they are told in a file and send it nowhere.

#include "platform/EventsAnalytics.h"
#include "platform/ImpressionsAnalytics.h"
#include "platform/local/RecordFile.h"

// Has no switch: whatever is reported gets recorded, whether or not Activate came first.
class LocalEventsAnalytics final : public EventsAnalytics {
public:
    explicit LocalEventsAnalytics(const std::filesystem::path& a_file) : m_records(a_file) {}

    void Activate(const EventsAnalyticsConfig& a_config) override;
    void ReportEvent(std::string_view a_name, std::string_view a_parametersJson) override;
    void SendEventsBuffer() override;
    void ReportProfileAttribute(std::string_view a_name, std::string_view a_value) override;
    void ReportExternalAttribution(std::string_view a_conversionData) override;

private:
    RecordFile m_records;
};

// Here the collection switch holds back LogEvent alone; consent is recorded regardless.
class LocalImpressionsAnalytics final : public ImpressionsAnalytics {
public:
    explicit LocalImpressionsAnalytics(const std::filesystem::path& a_file) : m_records(a_file) {}

    void CheckDependencies(Callback<EDependencyStatus> a_onChecked) override;
    void SetCollectionEnabled(bool a_bEnabled) override { m_bCollecting = a_bEnabled; }
    void SetConsent(EConsentType a_type, bool a_bGranted) override;
    void LogEvent(std::string_view a_name, const EventParameters& a_parameters) override;

private:
    RecordFile m_records;
    // Off at first, so the game has to enable collection before events count. The value lasts only
    // as long as this object.
    bool m_bCollecting = false;
};
