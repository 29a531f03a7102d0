#pragma once

#include <optional>
#include <string>

#include "platform/Describe.h"
#include "platform/Event.h"
#include "platform/Service.h"

/// OBTAINED means that the player has answered the form, whichever way.
enum class EConsentStatus { UNKNOWN, NOT_REQUIRED, REQUIRED, OBTAINED };
NAMED_ENUM(EConsentStatus, UNKNOWN, NOT_REQUIRED, REQUIRED, OBTAINED)

enum class EPrivacyOptionsRequirement { UNKNOWN, NOT_REQUIRED, REQUIRED };
NAMED_ENUM(EPrivacyOptionsRequirement, UNKNOWN, NOT_REQUIRED, REQUIRED)

/// The service that knows whether the player must be asked for consent, asks, and remembers the answer between runs.
class Consent : public PlatformService {
public:
    /// Called once, on a later frame, with an error's message or with nothing.
    using Completion = Callback<const std::optional<std::string>&>;

    virtual void UpdateInformation(Completion a_onUpdated) = 0;
    /// Completes when the form has been closed, or when none is needed.
    virtual void LoadAndShowFormIfRequired(Completion a_onDismissed) = 0;
    /// Lets the player change an earlier answer.
    virtual void ShowPrivacyOptionsForm(Completion a_onDismissed) = 0;

    virtual EConsentStatus Status() const = 0;
    virtual EPrivacyOptionsRequirement PrivacyOptionsRequirement() const = 0;
    /// The player's last answer on a form, in this run or an earlier one, was a refusal.
    virtual bool HasDeclined() const = 0;
};
