#include "toolkit/core/WithTickingCoroutine.h"

namespace Orlix {

void WithTickingCoroutine::ToggleTickCoroutine(bool a_bRun, float a_initialDelayInSec) {
    InitialDelayTimeInSec = a_initialDelayInSec;
    if (!a_bRun) {
        bTickCoroutineIsRunning = false;
        std::exchange(TickCoroutineHandle, {}).Stop();
    } else if (TickCoroutineHandle.IsRunning()) {
        Log::Error("Coroutine is already running!");
    } else {
        bTickCoroutineIsRunning = true;
        TickCoroutineHandle = Tick(TickDeltaTimeInSec);
    }
}

Routine WithTickingCoroutine::Tick(float a_period) {
    co_await Seconds(InitialDelayTimeInSec);
    while (bTickCoroutineIsRunning) {
        Guarded([this] { TickRoutine(); });
        co_await Seconds(a_period);
    }
}

}  // namespace Orlix
