#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Describe.h"

namespace Tarvex {

/// The ad networks whose revenue alone is reported to the attribution service. An empty filter lets all through.
struct ROFData {
    static constexpr std::string_view START_TAG = "ROFS", END_TAG = "ROFE";

    std::optional<std::vector<std::string>> monetizationNetworks;

    /// Takes the networks between the tags: "promo_ROFS_netA_netB_ROFE".
    static ROFData ParseDataFromCampaignName(std::string_view a_campName);

    bool IsEmpty() const { return !monetizationNetworks || monetizationNetworks->empty(); }
    bool CheckAFRevenueSendConditions(std::string_view a_network) const;
    /// The filter as a campaign's name would give it, or "null".
    std::string GetCampaignString() const;
    std::string ToString() const;

    JSON_RECORD(ROFData, monetizationNetworks)
};

}  // namespace Tarvex
