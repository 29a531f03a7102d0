#pragma once

#include "platform/Component.h"
#include "platform/PerApp.h"

enum class EDependencyStatus;
struct ImpressionData;

namespace TarvexAnalytics {

/// Starts the second analytics service, tells it of the player's consent, and reports every paid ad impression to it.
class ImpressionsAnalyticsComp : public Component {
public:
    bool m_debugLogsOn = false;

    /// The service has started. If its dependency check fails, this stays false for the run.
    static bool Initialized() { return *m_initialized; }
    /// Only matters where privacy options are required. Before the service has started it only logs an error.
    static void SetConsentValues(bool a_hasConsent);

    void LogAdPurchase(const ImpressionData* a_impressionData) const;

protected:
    void OnFirstFrame() override;

private:
    void OnDependenciesChecked(EDependencyStatus a_status);

    static inline PerApp<bool> m_initialized;
};

}  // namespace TarvexAnalytics
