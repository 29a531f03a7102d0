/*
 * Stands in for the outside services: the constructor registers one scripted object for each
 * interface, and the test keeps the concrete objects to script and inspect them. Calls that take a
 * callback answer through AnswerLater and read their result fields only then, so a test may change
 * the outcome while an answer is pending. The other calls mostly note what they were told in
 * public fields.
 */
#include "tests/support/ScriptedVendors.h"

#include <stdexcept>

#include "platform/services/AnswerLater.h"

ScriptedVendors::ScriptedVendors(Services& a_services) {
    a_services.Provide<Mediation>(mediation);
    a_services.Provide<Consent>(consent);
    a_services.Provide<EventsAnalytics>(events);
    a_services.Provide<ImpressionsAnalytics>(impressions);
    a_services.Provide<Attribution>(attribution);
    a_services.Provide<Notifications>(notifications);
    a_services.Provide<StoreReview>(review);
}

// Consent

void ScriptedConsent::Require() {
    status = EConsentStatus::REQUIRED;
    privacyOptions = EPrivacyOptionsRequirement::REQUIRED;
}

void ScriptedConsent::UpdateInformation(Completion a_onUpdated) {
    // An unset updateError is passed on as it is, and means that the update worked.
    AnswerLater(*this, [this, a_onUpdated] { a_onUpdated(updateError); });
}

void ScriptedConsent::LoadAndShowFormIfRequired(Completion a_onDismissed) {
    // Once a form has set the status to OBTAINED, a further call answers without a form. It still
    // passes on formError, and formsShown stays as it was.
    if (status == EConsentStatus::REQUIRED)
        ShowForm(a_onDismissed);
    else
        AnswerLater(*this, [this, a_onDismissed] { a_onDismissed(formError); });
}

void ScriptedConsent::ShowPrivacyOptionsForm(Completion a_onDismissed) {
    // Shows the form whatever the status is, so an answer given earlier can be replaced.
    ShowForm(a_onDismissed);
}

void ScriptedConsent::ShowForm(Completion a_onDismissed) {
    const auto dismiss = [this, a_onDismissed] {
        // With formError set nothing is recorded: a REQUIRED status stays, and the next call tries
        // the form again. Otherwise the new state is in place before the callback runs, which can
        // therefore read it.
        if (!formError) {
            ++formsShown;
            status = EConsentStatus::OBTAINED;
            bDeclined = bPlayerDeclines;
        }
        a_onDismissed(formError);
    };
    AnswerLater(*this, dismiss, secondsOnForm);
}

// Analytics

void ScriptedEventsAnalytics::RequireActive() const {
    if (!config)
        throw std::logic_error("The events service was used before it was activated");
}

void ScriptedEventsAnalytics::ReportEvent(std::string_view a_name, std::string_view a_parametersJson) {
    RequireActive();
    events.push_back({std::string(a_name), std::string(a_parametersJson)});
}

void ScriptedEventsAnalytics::SendEventsBuffer() {
    RequireActive();
    // Marks the newest event only, so the mark shows where in the sequence the flush came: A, B,
    // flush, C lists " flushed" after B alone. With no events there is nothing to mark, and back()
    // must not be called.
    if (!events.empty())
        events.back().bFlushed = true;
}

void ScriptedEventsAnalytics::ReportProfileAttribute(std::string_view a_name, std::string_view a_value) {
    RequireActive();
    profile[std::string(a_name)] = a_value;
}

void ScriptedEventsAnalytics::ReportExternalAttribution(std::string_view a_conversionData) {
    RequireActive();
    externalAttributions.emplace_back(a_conversionData);
}

std::vector<std::string> ScriptedEventsAnalytics::Lines(std::string_view a_namePrefix) const {
    std::vector<std::string> lines;
    for (const Reported& event : events) {
        // The default empty prefix matches every event.
        if (event.name.starts_with(a_namePrefix))
            lines.push_back(fmt::format("{} {}{}", event.name, event.parameters, event.bFlushed ? " flushed" : ""));
    }
    return lines;
}

void ScriptedImpressionsAnalytics::CheckDependencies(Callback<EDependencyStatus> a_onChecked) {
    const auto answer = [this, a_onChecked] { a_onChecked(status); };
    AnswerLater(*this, answer, secondsToCheck);
}

void ScriptedImpressionsAnalytics::LogEvent(std::string_view a_name, const EventParameters& a_parameters) {
    events.push_back(fmt::format("{} {}", a_name, ToJson(a_parameters)));
}

// Attribution

void ScriptedAttribution::Init(std::string_view a_devKey, Ref<ConversionDataReceiver> a_receiver) {
    devKey = a_devKey;
    receiver = std::move(a_receiver);
}

void ScriptedAttribution::Start() {
    ++starts;
    // Both are looked at when the answer runs, so conversionData may be set just after Start. If
    // either is missing, nothing is delivered.
    AnswerLater(*this, [this] {
        if (receiver && conversionData)
            receiver->onConversionDataSuccess(*conversionData);
    });
}

void ScriptedAttribution::LogAdRevenue(const AdRevenue& a_revenue, const Parameters& a_parameters) {
    // Goes through SendEvent, so revenue and other events share one list in the order they were
    // sent.
    SendEvent(fmt::format("revenue {} {} {} {}", a_revenue.monetizationNetwork, a_revenue.mediationNetwork,
                          a_revenue.revenue, a_revenue.currency),
              a_parameters);
}

void ScriptedAttribution::SendEvent(std::string_view a_name, const Parameters& a_parameters) {
    reports.push_back(fmt::format("{} {}", a_name, ToJson(a_parameters)));
}

void ScriptedAttribution::WriteLog(std::string_view a_tag, std::string_view a_text) {
    log.push_back(fmt::format("{} {}", a_tag, a_text));
}

// Notifications and the review

void ScriptedNotifications::RequestPermission(Callback<bool> a_onAnswered) {
    const auto answer = [this, a_onAnswered] { a_onAnswered(bPermitted); };
    AnswerLater(*this, answer, secondsToPermit);
}

int ScriptedNotifications::Schedule(const Notification& a_notification, DateTime a_deliveryTime) {
    // A given identifier is kept. Otherwise the next one follows the highest key, which a map
    // holds last: with 3 and 7 scheduled it is 8, and after 7 is cancelled it is 4. The argument
    // of value_or is worked out even when an identifier is given, so the check for an empty map is
    // needed in both cases.
    const int id = a_notification.id.value_or(scheduled.empty() ? 1 : scheduled.rbegin()->first + 1);
    // Scheduling under an identifier already in use replaces the earlier entry.
    scheduled[id] = {a_notification, a_deliveryTime};
    return id;
}

void ScriptedStoreReview::RequestFlow(Callback<const Answer&> a_onAnswered) {
    ++requests;
    // The number is read when the answer runs: the first request alone gets "review 1", but two
    // made before any answer both get "review 2".
    AnswerLater(*this, [this, a_onAnswered] { a_onAnswered({requestError, fmt::format("review {}", requests)}); });
}

void ScriptedStoreReview::Launch(const std::string& a_reviewInfo, Callback<const Answer&> a_onFinished) {
    launches.push_back(a_reviewInfo);
    AnswerLater(*this, [this, a_onFinished] { a_onFinished({launchError}); });
}
