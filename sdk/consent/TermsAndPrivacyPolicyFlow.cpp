/*
 * Leads the player from the start of the flow to the event e_onTermsAccepted. StartFlow waits for
 * impressions analytics, updates the consent information and lets the consent service show its
 * form. An error in either step, or a status of NOT_REQUIRED, leads to the terms step; any other
 * status ends the flow directly. The terms step passes if the stored flag is set, and otherwise
 * shows the panel and waits for its accept event. Every ending goes through ConsentAcceptRoutine.
 */
#include "sdk/consent/TermsAndPrivacyPolicyFlow.h"

#include "platform/Canvas.h"
#include "platform/Consent.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "sdk/analytics/ImpressionsAnalyticsComp.h"
#include "sdk/consent/UITermsPanel.h"

namespace Tarvex {
namespace {

using TarvexAnalytics::ImpressionsAnalyticsComp;

constexpr double kLongestWaitForAnalytics = 5;

std::string_view StatusName() {
    return EnumName(Service<Consent>().Status());
}

/// A refusal on the form stands whichever way the gate is passed: accepting the terms does not take it back.
bool HasConsent() {
    return !Service<Consent>().HasDeclined();
}

}  // namespace

bool TermsAndPrivacyPolicyFlow::TarvexTermsAcceptedFlag() {
    // Any value other than 0 counts as accepted.
    return Service<Preferences>().GetInt(TermsAcceptedKey) != 0;
}

void TermsAndPrivacyPolicyFlow::SetTarvexTermsAcceptedFlag(int a_value) {
    Service<Preferences>().SetInt(TermsAcceptedKey, a_value);
}

void TermsAndPrivacyPolicyFlow::StartFlow() {
    GatherPlatformConsent();
}

void TermsAndPrivacyPolicyFlow::TarvexTermsAndPrivacyPolicyFlow() {
    WaitAndShowFlow();
}

void TermsAndPrivacyPolicyFlow::SendFlowResultEvent(bool a_hasConsent) const {
    e_onTermsAccepted.Raise(a_hasConsent);
}

Routine TermsAndPrivacyPolicyFlow::GatherPlatformConsent() {
    // Initialized stays false for the whole run when the dependency check fails, so the wait needs
    // an end. After 5 seconds the flow goes on without analytics. Unscaled time keeps the deadline
    // moving even when game time is slowed or paused.
    const double deadline = Time::UnscaledNow() + kLongestWaitForAnalytics;
    while (!ImpressionsAnalyticsComp::Initialized() && Time::UnscaledNow() < deadline)
        co_await NextFrame();

    Log::Info("[Tarvex] gather consent: {}", StatusName());
    Service<Consent>().UpdateInformation(Bind(this, &TermsAndPrivacyPolicyFlow::OnPlatformConsentUpdated));
}

void TermsAndPrivacyPolicyFlow::OnPlatformConsentUpdated(const std::optional<std::string>& a_error) {
    Log::Info("[Tarvex] consent response");
    if (a_error)
        OnPlatformConsentFailed(*a_error);
    else
        Service<Consent>().LoadAndShowFormIfRequired(
            Bind(this, &TermsAndPrivacyPolicyFlow::OnPlatformConsentFormResult));
}

void TermsAndPrivacyPolicyFlow::OnPlatformConsentFormResult(const std::optional<std::string>& a_error) {
    Log::Info("[Tarvex] on consent information state updated");
    if (a_error)
        OnPlatformConsentFailed(*a_error);
    else if (Service<Consent>().Status() == EConsentStatus::NOT_REQUIRED)
        WaitAndShowFlow();
    else
        ConsentAcceptRoutine(HasConsent());
}

void TermsAndPrivacyPolicyFlow::OnPlatformConsentFailed(const std::string& a_error) {
    Log::Error("{}", a_error);
    WaitAndShowFlow();
}

Routine TermsAndPrivacyPolicyFlow::WaitAndShowFlow() {
    co_await EndOfFrame();

    Log::Warning("[Tarvex] consent at the terms step: {}", StatusName());
    // Consent obtained through the service also counts as accepting our terms. The flag is written
    // before it is read below, so the panel is not shown, and it is stored, so a later run in
    // which the service fails skips the panel too.
    if (Service<Consent>().Status() == EConsentStatus::OBTAINED)
        SetTarvexTermsAcceptedFlag(1);

    if (TarvexTermsAcceptedFlag())
        ConsentAcceptRoutine(HasConsent());
    else
        ShowTarvexTermsPanel();
}

void TermsAndPrivacyPolicyFlow::ShowTarvexTermsPanel() {
    // The configured parent wins, and the scene is searched only without one. If no canvas is
    // found either, the panel is created with a null parent.
    SceneObject* parent = m_termsPanelParentCanvas.Get();
    if (const Canvas* canvas = parent ? nullptr : Scenes::Find<Canvas>())
        parent = &canvas->Object();

    m_tarvexTermsPanel = Instantiate(m_termsPanelPrefab, parent).Require<UITermsPanel>();
    m_tarvexTermsPanel->e_onAcceptResult.Add(this, &TermsAndPrivacyPolicyFlow::TarvexTermsOnAcceptResultEvent);
}

void TermsAndPrivacyPolicyFlow::TarvexTermsOnAcceptResultEvent() {
    // Unsubscribing first keeps a second accept event from this panel from ending the flow twice.
    m_tarvexTermsPanel->e_onAcceptResult.RemoveAll(*this);
    SetTarvexTermsAcceptedFlag(1);
    // This takes effect only if impressions analytics has started and privacy options are
    // required. Otherwise the call returns early, and the flow still ends below.
    ImpressionsAnalyticsComp::SetConsentValues(HasConsent());
    ConsentAcceptRoutine(HasConsent());
}

void TermsAndPrivacyPolicyFlow::ConsentAcceptRoutine(bool a_hasConsent) const {
    Log::Warning("[Tarvex] consent at the end of the flow: {}", StatusName());
    SendFlowResultEvent(a_hasConsent);
}

}  // namespace Tarvex
