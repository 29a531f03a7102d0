/*
 * Looks the developer key up by name on each call.
 */
#include "sdk/ads/TarvexCustomSettings.h"

#include "platform/Content.h"

namespace Tarvex {

std::string TarvexCustomSettings::ATTRIBUTION_DEV_KEY() {
    return Setting("attributionDevKey");
}

}  // namespace Tarvex
