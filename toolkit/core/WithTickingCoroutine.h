#pragma once

#include "platform/Component.h"
#include "platform/Task.h"

namespace Orlix {

/// A component with periodic work, on game time. Deactivating its object ends the ticking.
class WithTickingCoroutine : public Component {
public:
    float InitialDelayTimeInSec = 0;
    /// A change takes effect at the next start.
    float TickDeltaTimeInSec = 1;
    bool bTickCoroutineIsRunning = false;

protected:
    /// Starts or stops the ticking. The first tick never falls inside this call, and a second start is refused.
    void ToggleTickCoroutine(bool a_bRun, float a_initialDelayInSec = 0);

    virtual void TickRoutine() {}

private:
    Routine Tick(float a_period);

    Routine TickCoroutineHandle;
};

}  // namespace Orlix
