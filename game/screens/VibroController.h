#pragma once

#include "platform/PerApp.h"

namespace Nerin {

/// The game's haptics: one switch, and one light tick that cannot be repeated quickly.
class VibroController {
public:
    /// Game time.
    static constexpr double CooldownSec = 0.25;

    /// The stored switch. Anything but 0 is on, as it is until the player says otherwise.
    static int VibroOnOff();
    static void SetVibroOnOff(int a_value);

    static void Vibrate();

private:
    static inline PerApp<double> LastVibroTime;
};

}  // namespace Nerin
