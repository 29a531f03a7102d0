/*
 * Plays the part of an attribution service, with the install time in the preferences and the
 * reports in a record file. Init stores the receiver, and Start arranges for DeliverConversionData
 * to tell it about the install. The receiver must therefore be set by the time that answer comes.
 */
#include "platform/local/LocalAttribution.h"

#include "platform/Content.h"
#include "platform/Preferences.h"
#include "platform/services/AnswerLater.h"

namespace {
constexpr std::string_view kInstallTimeKey = "LocalInstallTime";
}

void LocalAttribution::Init(std::string_view /*a_devKey*/, Ref<ConversionDataReceiver> a_receiver) {
    m_receiver = std::move(a_receiver);
}

void LocalAttribution::Start() {
    AnswerLater(*this, [this] { DeliverConversionData(); });
}

void LocalAttribution::DeliverConversionData() const {
    // Without a receiver the install time stays unset, so a later delivery still counts as the
    // first launch.
    if (!m_receiver)
        return;

    // Marked in the frame that applies the campaign, so that the two are stored together or not at all.
    Preferences& preferences = Service<Preferences>();
    // Read before the key is written. The first delivery reports true and stores the time; the
    // next finds the key and reports false with that same time.
    const bool bFirstLaunch = !preferences.Has(kInstallTimeKey);
    if (bFirstLaunch)
        preferences.SetString(kInstallTimeKey, DateTime::UtcNow().Format("yyyy-MM-dd HH:mm:ss"));

    Json data;
    data.Add("is_first_launch", bFirstLaunch);
    data.Add("install_time", preferences.GetString(kInstallTimeKey));
    // With no campaign set, both fields are left out of the data instead of being sent empty.
    if (const std::string campaign = Setting("installCampaign"); !campaign.empty()) {
        data.Add("media_source", "local");
        data.Add("campaign", campaign);
    }
    m_receiver->onConversionDataSuccess(data.ToString());
}

void LocalAttribution::LogAdRevenue(const AdRevenue& a_revenue, const Parameters& a_parameters) {
    m_records.Write("revenue", {{"monetizationNetwork", a_revenue.monetizationNetwork},
                                {"mediationNetwork", a_revenue.mediationNetwork},
                                {"currency", a_revenue.currency},
                                {"revenue", a_revenue.revenue},
                                {"parameters", ToJsonTree(a_parameters)}});
}

void LocalAttribution::SendEvent(std::string_view a_name, const Parameters& a_parameters) {
    m_records.WriteEvent(a_name, ToJsonTree(a_parameters));
}

void LocalAttribution::WriteLog(std::string_view a_tag, std::string_view a_text) {
    m_records.Write("log", {{"tag", a_tag}, {"text", a_text}});
}
