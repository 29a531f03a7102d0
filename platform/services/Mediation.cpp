/*
 * Formats an ad's details, an error and an impression's revenue data as single lines of readable
 * text.
 */
#include "platform/Mediation.h"

std::string MediationAdInfo::ToString() const {
    return fmt::format("adUnitId: {}, adFormat: {}, adNetwork: {}", adUnitId, adFormat, adNetwork);
}

std::string MediationError::ToString() const {
    return fmt::format("{}: {}", code, message);
}

std::string ImpressionData::ToString() const {
    // The revenue is optional, and a missing one prints as "none" to stay distinct from 0.
    return fmt::format("revenue: {}, country: {}, adNetwork: {}, adFormat: {}, adUnitId: {}, adUnitName: {}",
                       revenue ? fmt::format("{}", *revenue) : "none", country, adNetwork, adFormat, adUnitId,
                       adUnitName);
}
