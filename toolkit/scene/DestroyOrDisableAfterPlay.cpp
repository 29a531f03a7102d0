/*
 * Waits out the effect whenever the component is enabled, then destroys or deactivates the object;
 * being disabled first stops the wait.
 */
#include "toolkit/scene/DestroyOrDisableAfterPlay.h"

#include "platform/ParticleSystem.h"
#include "toolkit/core/ExtensionMethods.h"

namespace Orlix {

void DestroyOrDisableAfterPlay::OnEnable() {
    // A 3 s effect at speed 2 with a Delay of 1 waits 3 / 2 + 1 = 2.5 s.
    if (PS)
        m_afterPlay = AfterPlay(PS->m_duration / PS->m_simulationSpeed + Delay);
}

Task DestroyOrDisableAfterPlay::AfterPlay(float a_seconds) {
    co_await Seconds(a_seconds);
    if (bDestroy)
        CustomDestroy(Object());
    else
        Object().SetActive(false);
}

}  // namespace Orlix
