/*
 * Counts game time from each activation and ends the object through the virtual Expire, so that a
 * pooled object takes the pool's route instead.
 */
#include "toolkit/data/PoolObject.h"

#include "platform/Time.h"
#include "toolkit/core/ExtensionMethods.h"
#include "toolkit/data/TheObjectPool.h"

namespace Orlix {

void Lifetime::OnEnable() {
    m_timer = 0;
    // OnFrame may have switched frames off in an earlier activation, so each one asks for them
    // again.
    WantFrames(true);
}

void Lifetime::OnFrame() {
    if (lifetime <= 0) {
        WantFrames(false);
        return;
    }
    m_timer += Time::Delta();
    if (m_timer >= lifetime) {
        m_timer = 0;
        Expire();
    }
}

void Lifetime::Expire() {
    CustomDestroy(Object());
}

void PoolObject::Init(std::string a_tag, int a_id) {
    poolTag = std::move(a_tag);
    poolId = a_id;
}

std::string PoolObject::ToString() const {
    return fmt::format("{} {} Time: {}", poolTag, poolId, activationTime);
}

void PoolObject::OnEnable() {
    Lifetime::OnEnable();
    activationTime = static_cast<float>(Time::SinceSceneLoad());
}

void PoolObject::Expire() {
    PoolDestroy(Object());
}

}  // namespace Orlix
