/*
 * Reads a list of ad networks out of a campaign's name, tests a network against it and writes it
 * back in the same tagged form. A name without a usable list gives an empty filter, which lets
 * every network through.
 */
#include "sdk/ads/ROFData.h"

#include <algorithm>

#include "platform/Format.h"
#include "platform/Log.h"
#include "toolkit/core/Strings.h"

namespace Tarvex {

ROFData ROFData::ParseDataFromCampaignName(std::string_view a_campName) {
    Log::Warning("ParseDataFromCampaignName({})", a_campName);

    const size_t startTag = a_campName.find(START_TAG), end = a_campName.find(END_TAG);
    if (startTag == std::string_view::npos || end == std::string_view::npos || end < startTag)
        return {};

    // For "promo_ROFS_netA_netB_ROFE" the cut is "_netA_netB_". Its outer underscores give empty
    // pieces, which are erased, leaving netA and netB.
    const size_t start = startTag + START_TAG.size();
    std::vector<std::string> networks = Orlix::Split(a_campName.substr(start, end - start), '_');
    std::erase(networks, "");
    return networks.empty() ? ROFData{} : ROFData{std::move(networks)};
}

bool ROFData::CheckAFRevenueSendConditions(std::string_view a_network) const {
    // IsEmpty comes first because it also guards the optional. Names must match exactly, including
    // case.
    return IsEmpty() || std::count(monetizationNetworks->begin(), monetizationNetworks->end(), a_network) > 0;
}

std::string ROFData::GetCampaignString() const {
    return IsEmpty() ? "null" : fmt::format("{}_{}_{}", START_TAG, fmt::join(*monetizationNetworks, "_"), END_TAG);
}

std::string ROFData::ToString() const {
    return IsEmpty() ? "ROFData is empty" : fmt::format("{}", fmt::join(*monetizationNetworks, ","));
}

}  // namespace Tarvex
