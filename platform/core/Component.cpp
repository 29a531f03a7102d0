/*
 * Takes a component from creation through enabling and disabling to destruction. The flags say
 * what should be, and SyncRunning compares them with m_bRunning and calls a hook only on a
 * difference.
 */
#include "platform/Component.h"

#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/core/World.h"

void Component::SetEnabled(bool a_bEnabled) {
    m_bEnabled = a_bEnabled;
    SyncRunning();
}

void Component::WantFrames(bool a_bWanted) {
    m_frameHook.bWanted = a_bWanted;
    // While it is not running, the wish is only noted; SyncRunning enlists it later.
    if (a_bWanted && m_bRunning)
        World::Get().Enlist(*this);
}

void Component::Create() {
    if (!m_object->m_bDying && !std::exchange(m_bCreated, true))
        Guarded([this] { OnCreate(); });
}

void Component::SyncRunning() {
    const bool bShouldRun = m_bAwake && m_bEnabled && m_object->m_bActive && !m_object->m_bDying;
    if (std::exchange(m_bRunning, bShouldRun) == bShouldRun)
        return;
    if (bShouldRun) {
        World::Get().Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
}

void Component::Destroy() {
    if (std::exchange(m_bDestroyed, true))
        return;
    // With the object dying, this runs OnDisable before OnDestroy.
    SyncRunning();
    if (m_bCreated)
        Guarded([this] { OnDestroy(); });
}
