/*
 * Turns the name of an install campaign into two things: cooldown rules for interstitials and a
 * filter on revenue reports. SetCampaign parses both, saves them as records, hands the rules to
 * the live AdsManager and keeps the filter in m_revenueSendLimits, which the two queries at the
 * end read. On a later run OnCreated brings back only the filter, as AdsManager loads the saved
 * rules itself during its start-up.
 */
#include "sdk/ads/AFAttributionSetup.h"

#include <algorithm>

#include "sdk/SavedRecord.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "toolkit/core/ParseNumber.h"
#include "toolkit/core/StoredMoment.h"
#include "toolkit/core/Strings.h"

namespace Tarvex {
namespace {

// Inclusive: 3600 still counts seconds of play, while 3601 becomes a moment that long after the
// install.
constexpr int kLongestPlaytimeCooldown = 3600;

}  // namespace

std::optional<ICDData> AFAttributionSetup::ICD_SAVED() {
    return LoadRecord<ICDData>(AF_ICD_DATA_SAVEKEY);
}

void AFAttributionSetup::SetICD_SAVED(const std::optional<ICDData>& a_data) {
    SaveRecord(AF_ICD_DATA_SAVEKEY, a_data);
}

std::optional<ROFData> AFAttributionSetup::ROF_SAVED() {
    return LoadRecord<ROFData>(AF_ROF_DATA_SAVEKEY);
}

void AFAttributionSetup::SetROF_SAVED(const std::optional<ROFData>& a_data) {
    SaveRecord(AF_ROF_DATA_SAVEKEY, a_data);
}

std::optional<ICDData> AFAttributionSetup::ParseICDData(std::string_view a_campName, DateTime a_installTime) {
    const size_t found = a_campName.find(AF_INTER_CD_PREFIX);
    if (found == std::string_view::npos)
        return std::nullopt;

    // "promo_ICD_30_60_45" is cut to "ICD_30_60_45" and gives start 30, session 60 and between 45.
    // The piece must equal the prefix exactly, so "ICDX_30" yields no rules.
    const std::vector<std::string> pieces = Orlix::Split(a_campName.substr(found), '_');
    const auto prefix = std::find(pieces.begin(), pieces.end(), AF_INTER_CD_PREFIX);
    const auto numberAt = [&](int a_place) {
        // With no exact prefix piece the difference is 0, so nothing past the end is read.
        return a_place < pieces.end() - prefix ? Orlix::ParseNumber<int>(prefix[a_place]) : std::nullopt;
    };

    const std::optional<int> start = numberAt(1);
    if (!start)
        return std::nullopt;

    ICDData rules;
    rules.tutorialRequired = *start == ICDData::kStartAfterTutorial;
    if (*start > kLongestPlaytimeCooldown) {
        rules.generalStart = a_installTime.AddSeconds(*start);
    } else {
        rules.cooldownGeneral = *start;
        rules.generalCooldownPlaytimeRemained = static_cast<float>(*start);
    }
    // The third number counts only after a readable second one: "ICD_30_60" sets between to 0, and
    // "ICD_30_x_45" leaves both at their defaults.
    if (const std::optional<int> session = numberAt(2)) {
        rules.cooldownSession = *session;
        rules.cooldownBetween = numberAt(3).value_or(0);
    }
    return rules;
}

void AFAttributionSetup::OnCreated() {
    m_revenueSendLimits = ROF_SAVED();
}

void AFAttributionSetup::SetCampaign(std::string_view a_campaign, const std::optional<std::string>& a_mediaSource,
                                     DateTime a_installTime) {
    // Tested before anything is saved, and because Instance would otherwise make a manager without
    // companions.
    if (!AdsManager::Exist()) {
        Log::Error("[Tarvex] Error! Ads Manager doesn't exist!");
        return;
    }

    // An install lies in the past: one ahead of now came from a clock that was ahead, and would hold the rules back.
    const DateTime installed = Orlix::BoundStoredMoment("install_time", a_installTime, TimeSpan());
    const std::optional<ICDData> rules = ParseICDData(a_campaign, installed);
    // A campaign without rules leaves the earlier record stored, and UpdateICDData likewise keeps
    // the rules in force.
    SetICD_SAVED(rules);
    AdsManager::Instance().UpdateICDData(rules);

    m_revenueSendLimits = ROFData::ParseDataFromCampaignName(a_campaign);
    SetROF_SAVED(m_revenueSendLimits);

    TarvexAnalytics::AnalyticsManager::CustomEvent(
        "af_campaign", {{"icd_data", rules ? rules->GetCampaignString(AF_INTER_CD_PREFIX, installed) : "not_set"},
                        {"media_source", ToJsonTree(a_mediaSource)},
                        {"rof_data", m_revenueSendLimits->GetCampaignString()}});
}

bool AFAttributionSetup::CheckAFRevenueSendConditions(std::string_view a_adNetwork) const {
    // Without a filter every network passes.
    return !m_revenueSendLimits || m_revenueSendLimits->CheckAFRevenueSendConditions(a_adNetwork);
}

bool AFAttributionSetup::HasSomeROFData() const {
    return m_revenueSendLimits && !m_revenueSendLimits->IsEmpty();
}

}  // namespace Tarvex
