#pragma once

#include "platform/Component.h"
#include "platform/Task.h"

class ParticleSystem;

namespace Orlix {

/// Retires its object each time that a particle effect has played.
class DestroyOrDisableAfterPlay : public Component {
public:
    Ref<ParticleSystem> PS;
    /// Destroys the object, or returns it to its pool, instead of deactivating it.
    bool bDestroy = false;
    /// Seconds more to wait after the effect's duration.
    float Delay = 0;

private:
    void OnEnable() override;
    void OnDisable() override { m_afterPlay.Stop(); }
    Task AfterPlay(float a_seconds);

    Task m_afterPlay;
};

}  // namespace Orlix
