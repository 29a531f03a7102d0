/*
 * Decides from a setting and a stored answer whether to ask for consent. Nothing is cached: each
 * query reads both sources as it needs them, so a new answer or setting shows at once. All
 * completions go through Complete, with or without an error text.
 */
#include "platform/local/LocalConsent.h"

#include "platform/Content.h"
#include "platform/Preferences.h"
#include "platform/local/ConsentForm.h"
#include "platform/services/AnswerLater.h"

namespace {

/// 1 for consent, 0 for a refusal, and absent until the form has been answered.
constexpr std::string_view kAnswerKey = "LocalConsentAnswer";

bool IsRequired() {
    return Service<Content>().Setting<bool>("consentRequired");
}

}  // namespace

void LocalConsent::UpdateInformation(Completion a_onUpdated) {
    Complete(a_onUpdated);
}

void LocalConsent::LoadAndShowFormIfRequired(Completion a_onDismissed) {
    if (Status() == EConsentStatus::REQUIRED)
        ShowForm(a_onDismissed);
    else
        Complete(a_onDismissed);
}

void LocalConsent::ShowPrivacyOptionsForm(Completion a_onDismissed) {
    // Unlike LoadAndShowFormIfRequired, this asks again after an answer, and the new one replaces
    // the old.
    if (IsRequired())
        ShowForm(a_onDismissed);
    else
        Complete(a_onDismissed, "Privacy options are not required here");
}

EConsentStatus LocalConsent::Status() const {
    if (!IsRequired())
        return EConsentStatus::NOT_REQUIRED;
    // OBTAINED means only that there is an answer. A refusal counts too, and HasDeclined tells the
    // two apart.
    return Service<Preferences>().Has(kAnswerKey) ? EConsentStatus::OBTAINED : EConsentStatus::REQUIRED;
}

EPrivacyOptionsRequirement LocalConsent::PrivacyOptionsRequirement() const {
    return IsRequired() ? EPrivacyOptionsRequirement::REQUIRED : EPrivacyOptionsRequirement::NOT_REQUIRED;
}

bool LocalConsent::HasDeclined() const {
    // The default of 1 makes a missing answer count as not declined. The setting plays no part, so
    // a stored refusal holds even where consent is not required.
    return Service<Preferences>().GetInt(kAnswerKey, 1) == 0;
}

void LocalConsent::Complete(const Completion& a_completion, std::optional<std::string> a_error) const {
    AnswerLater(*this, [a_completion, a_error] { a_completion(a_error); });
}

void LocalConsent::ShowForm(const Completion& a_onDismissed) {
    ShowConsentForm(Bind(this, [this, a_onDismissed](bool a_bConsents) {
        // Stored before the completion is called, so that its handler already sees the new Status
        // and HasDeclined.
        Service<Preferences>().SetInt(kAnswerKey, a_bConsents ? 1 : 0);
        Complete(a_onDismissed);
    }));
}
