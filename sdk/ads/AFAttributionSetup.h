#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/ads/ICDData.h"
#include "sdk/ads/ROFData.h"

namespace Tarvex {

/// Applies what the install campaign's name asks for: the interstitial cooldowns, and the filter on revenue reports.
/// The name is outside input: any text is safe.
class AFAttributionSetup {
public:
    static constexpr std::string_view AF_INTER_CD_PREFIX = "ICD";
    static constexpr std::string_view AF_ICD_DATA_SAVEKEY = "afattrdataset";
    static constexpr std::string_view AF_ROF_DATA_SAVEKEY = "afrofdataset";
    /// The furthest after the install that a campaign can set the first interstitial.
    static constexpr double kLatestGeneralStartSeconds = std::numeric_limits<int>::max();

    // The saved records. Setting one to nothing stores nothing.
    static std::optional<ICDData> ICD_SAVED();
    static void SetICD_SAVED(const std::optional<ICDData>& a_data);
    static std::optional<ROFData> ROF_SAVED();
    static void SetROF_SAVED(const std::optional<ROFData>& a_data);

    /// Reads "ICD_<start>_<session>_<between>", of which only the start is required. A start of -1 waits for the
    /// tutorial, one above 3600 counts seconds from the install, and any other counts seconds of play.
    static std::optional<ICDData> ParseICDData(std::string_view a_campName, DateTime a_installTime);

    /// Restores the saved filter.
    void OnCreated();
    /// Saves and applies the campaign's rules and filter, and reports them.
    void SetCampaign(std::string_view a_campaign, const std::optional<std::string>& a_mediaSource,
                     DateTime a_installTime);

    bool CheckAFRevenueSendConditions(std::string_view a_adNetwork) const;
    /// A filter with at least one network is in force.
    bool HasSomeROFData() const;

private:
    std::optional<ROFData> m_revenueSendLimits;
};

}  // namespace Tarvex
