#include "platform/local/LocalServices.h"

#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalAttribution.h"
#include "platform/local/LocalConsent.h"
#include "platform/local/LocalMediation.h"
#include "platform/local/LocalNotifications.h"
#include "platform/local/LocalStoreReview.h"
#include "platform/local/LocalUi.h"

// Services that keep records get a file each in a_stateFolder, so no two write to the same one.
// Mediation and consent take no path; the consent answer lives in the preferences.
void ProvideLocalServices(Services& a_services, const std::filesystem::path& a_stateFolder) {
    a_services.Provide<Mediation>(std::make_shared<LocalMediation>());
    a_services.Provide<Consent>(std::make_shared<LocalConsent>());
    a_services.Provide<EventsAnalytics>(std::make_shared<LocalEventsAnalytics>(a_stateFolder / "events.jsonl"));
    a_services.Provide<ImpressionsAnalytics>(
        std::make_shared<LocalImpressionsAnalytics>(a_stateFolder / "impressions.jsonl"));
    a_services.Provide<Attribution>(std::make_shared<LocalAttribution>(a_stateFolder / "attribution.jsonl"));
    // A .json file and not .jsonl, as it holds one document that is rewritten as a whole.
    a_services.Provide<Notifications>(std::make_shared<LocalNotifications>(a_stateFolder / "notifications.json"));
    a_services.Provide<StoreReview>(std::make_shared<LocalStoreReview>(a_stateFolder / "review.jsonl"));
}

// There is a single lookup for the local UI, so a second call replaces the first.
void SetLocalTextLookup(TextLookup a_lookup) {
    *LocalUi::s_textLookup = std::move(a_lookup);
}
