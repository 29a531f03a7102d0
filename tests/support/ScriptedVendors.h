#pragma once

// The outside services as a test scripts them. Each answers on a later frame, and remembers what it was told.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Attribution.h"
#include "platform/Consent.h"
#include "platform/EventsAnalytics.h"
#include "platform/ImpressionsAnalytics.h"
#include "platform/Notifications.h"
#include "platform/StoreReview.h"
#include "tests/support/ScriptedMediation.h"

/// By default consent is not required, so a first start shows the terms panel.
class ScriptedConsent : public Consent {
public:
    void UpdateInformation(Completion a_onUpdated) override;
    void LoadAndShowFormIfRequired(Completion a_onDismissed) override;
    void ShowPrivacyOptionsForm(Completion a_onDismissed) override;
    EConsentStatus Status() const override { return status; }
    EPrivacyOptionsRequirement PrivacyOptionsRequirement() const override { return privacyOptions; }
    bool HasDeclined() const override { return bDeclined; }

    /// Puts the device where the form must be shown.
    void Require();

    EConsentStatus status = EConsentStatus::NOT_REQUIRED;
    EPrivacyOptionsRequirement privacyOptions = EPrivacyOptionsRequirement::NOT_REQUIRED;
    std::optional<std::string> updateError, formError;
    /// What the player does on the next form, and how long it takes them.
    bool bPlayerDeclines = false;
    double secondsOnForm = 0;

    bool bDeclined = false;
    int formsShown = 0;

private:
    void ShowForm(Completion a_onDismissed);
};

/// A call before Activate is a fault.
class ScriptedEventsAnalytics : public EventsAnalytics {
public:
    struct Reported {
        std::string name, parameters;
        bool bFlushed = false;
    };

    void Activate(const EventsAnalyticsConfig& a_config) override { config = a_config; }
    void ReportEvent(std::string_view a_name, std::string_view a_parametersJson) override;
    void SendEventsBuffer() override;
    void ReportProfileAttribute(std::string_view a_name, std::string_view a_value) override;
    void ReportExternalAttribution(std::string_view a_conversionData) override;

    /// The events whose names begin like this, each as `name {parameters}`, with " flushed" after those that were.
    std::vector<std::string> Lines(std::string_view a_namePrefix = {}) const;

    std::optional<EventsAnalyticsConfig> config;
    std::vector<Reported> events;
    std::map<std::string, std::string> profile;
    std::vector<std::string> externalAttributions;

private:
    void RequireActive() const;
};

class ScriptedImpressionsAnalytics : public ImpressionsAnalytics {
public:
    void CheckDependencies(Callback<EDependencyStatus> a_onChecked) override;
    void SetCollectionEnabled(bool a_bEnabled) override { bCollecting = a_bEnabled; }
    void SetConsent(EConsentType a_type, bool a_bGranted) override { consents.emplace_back(a_type, a_bGranted); }
    void LogEvent(std::string_view a_name, const EventParameters& a_parameters) override;

    EDependencyStatus status = EDependencyStatus::AVAILABLE;
    double secondsToCheck = 0;

    bool bCollecting = false;
    std::vector<std::pair<EConsentType, bool>> consents;
    /// Each as `name {parameters}`.
    std::vector<std::string> events;
};

class ScriptedAttribution : public Attribution {
public:
    void Init(std::string_view a_devKey, Ref<ConversionDataReceiver> a_receiver) override;
    void Start() override;
    void LogAdRevenue(const AdRevenue& a_revenue, const Parameters& a_parameters) override;
    void SendEvent(std::string_view a_name, const Parameters& a_parameters) override;
    void WriteLog(std::string_view a_tag, std::string_view a_text) override;

    /// Delivered after every start. A test can also call the receiver itself.
    std::optional<std::string> conversionData;

    std::string devKey;
    Ref<ConversionDataReceiver> receiver;
    int starts = 0;
    /// `revenue network mediation amount currency {parameters}`, or `name {parameters}`.
    std::vector<std::string> reports;
    std::vector<std::string> log;
};

class ScriptedNotifications : public Notifications {
public:
    struct Scheduled {
        Notification notification;
        DateTime deliveryTime;
    };

    void Initialize(const NotificationChannel& a_channel) override { channel = a_channel; }
    void RequestPermission(Callback<bool> a_onAnswered) override;
    int Schedule(const Notification& a_notification, DateTime a_deliveryTime) override;
    void CancelScheduled(int a_id) override { scheduled.erase(a_id); }
    void CancelAllScheduled() override { scheduled.clear(); }
    void Dismiss(int a_id) override { std::erase(displayed, a_id); }
    void DismissAll() override { displayed.clear(); }
    void ClearBadge() override { badge = 0; }
    std::optional<Notification> LastOpened() const override { return lastOpened; }

    bool bPermitted = true;
    double secondsToPermit = 0;
    std::optional<Notification> lastOpened;
    std::vector<int> displayed;
    int badge = 0;

    std::optional<NotificationChannel> channel;
    /// By identifier.
    std::map<int, Scheduled> scheduled;
};

class ScriptedStoreReview : public StoreReview {
public:
    void RequestFlow(Callback<const Answer&> a_onAnswered) override;
    void Launch(const std::string& a_reviewInfo, Callback<const Answer&> a_onFinished) override;

    int requestError = kNoError, launchError = kNoError;

    int requests = 0;
    /// The review information of each.
    std::vector<std::string> launches;
};

/// All of them, provided at once: `ScriptedVendors vendors{driver.services};`
struct ScriptedVendors {
    explicit ScriptedVendors(Services& a_services);

    const std::shared_ptr<ScriptedMediation> mediation = std::make_shared<ScriptedMediation>();
    const std::shared_ptr<ScriptedConsent> consent = std::make_shared<ScriptedConsent>();
    const std::shared_ptr<ScriptedEventsAnalytics> events = std::make_shared<ScriptedEventsAnalytics>();
    const std::shared_ptr<ScriptedImpressionsAnalytics> impressions = std::make_shared<ScriptedImpressionsAnalytics>();
    const std::shared_ptr<ScriptedAttribution> attribution = std::make_shared<ScriptedAttribution>();
    const std::shared_ptr<ScriptedNotifications> notifications = std::make_shared<ScriptedNotifications>();
    const std::shared_ptr<ScriptedStoreReview> review = std::make_shared<ScriptedStoreReview>();
};
