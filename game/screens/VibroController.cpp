/*
 * Lets the light tick through only while the stored switch is on and the cooldown has run out.
 */
#include "game/screens/VibroController.h"

#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Time.h"

namespace Nerin {
namespace {

constexpr std::string_view kSwitchKey = "VIBRO_ONOFF";

}  // namespace

int VibroController::VibroOnOff() {
    return Service<Preferences>().GetInt(kSwitchKey, 1);
}

void VibroController::SetVibroOnOff(int a_value) {
    Service<Preferences>().SetInt(kSwitchKey, a_value);
}

void VibroController::Vibrate() {
    // Refused calls leave LastVibroTime alone, so a steady stream of calls still ticks.
    if (VibroOnOff() == 0 || Time::Now() - *LastVibroTime <= CooldownSec)
        return;

    Service<Device>().PlayLightImpact();
    *LastVibroTime = Time::Now();
}

}  // namespace Nerin
