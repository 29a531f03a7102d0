/*
 * Asks `Setting` for the key's name on every call and keeps no copy.
 */
#include "toolkit/core/Constants.h"

#include "platform/Content.h"

std::string Orlix::Constants::SaveKeys::USER_KEY() {
    return Setting("userKeyName");
}
