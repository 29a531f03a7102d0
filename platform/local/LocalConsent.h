#pragma once

#include "platform/Consent.h"

/// Requires consent when the setting "consentRequired" says so, asks with a form of its own, and keeps the answer in
/// the preferences.
class LocalConsent final : public Consent {
public:
    void UpdateInformation(Completion a_onUpdated) override;
    void LoadAndShowFormIfRequired(Completion a_onDismissed) override;
    void ShowPrivacyOptionsForm(Completion a_onDismissed) override;

    EConsentStatus Status() const override;
    EPrivacyOptionsRequirement PrivacyOptionsRequirement() const override;
    bool HasDeclined() const override;

private:
    void Complete(const Completion& a_completion, std::optional<std::string> a_error = std::nullopt) const;
    void ShowForm(const Completion& a_onDismissed);
};
