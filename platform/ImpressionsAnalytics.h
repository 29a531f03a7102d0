#pragma once

#include <string_view>

#include "platform/Describe.h"
#include "platform/Event.h"
#include "platform/EventParameters.h"
#include "platform/Service.h"

enum class EDependencyStatus { AVAILABLE, DISABLED, MISSING, OUTDATED };
NAMED_ENUM(EDependencyStatus, AVAILABLE, DISABLED, MISSING, OUTDATED)

enum class EConsentType { AD_STORAGE, AD_PERSONALIZATION, AD_USER_DATA };
NAMED_ENUM(EConsentType, AD_STORAGE, AD_PERSONALIZATION, AD_USER_DATA)

/// The second analytics service, which takes the revenue of ad impressions.
class ImpressionsAnalytics : public PlatformService {
public:
    /// Answers on a later frame. The other calls are for after an answer of AVAILABLE.
    virtual void CheckDependencies(Callback<EDependencyStatus> a_onChecked) = 0;

    virtual void SetCollectionEnabled(bool a_bEnabled) = 0;
    virtual void SetConsent(EConsentType a_type, bool a_bGranted) = 0;
    virtual void LogEvent(std::string_view a_name, const EventParameters& a_parameters) = 0;
};
