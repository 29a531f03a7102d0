/*
 * Makes objects from templates, hands them out and takes them back for another use. A live object
 * is either in the waiting queue or in the slot of m_objectsInUse that its pool id indexes:
 * MakeObject opens the slot, Get fills it, and TakeBack empties it and queues the object at the
 * back. When the queue runs dry, the resize policy decides whether Get takes one back, makes one
 * or gives null.
 */
#include "toolkit/data/GOPool.h"

#include "platform/Log.h"
#include "toolkit/data/PoolObject.h"

namespace Orlix {

GOPool::GOPool(Pool a_description, SceneObject& a_parent) : m_description(std::move(a_description)) {
    if (m_description.prefabs.empty() || m_description.size <= 0 || m_description.tag.empty())
        return;

    m_poolTransform = a_parent.AddChild(m_description.tag);
    // The first object also tests the first template, and if it fails there is no holder and Get
    // returns null. Later failures are passed over, so the pool can start with fewer objects than
    // its size.
    if (!MakeObject()) {
        m_bLacksPoolObject = true;
        m_poolTransform->DestroyNow();
        return;
    }
    for (int i = 1; i < m_description.size; ++i)
        MakeObject();
}

bool GOPool::MakeObject() {
    const int id = static_cast<int>(m_objectsInUse.size());
    // The slot is added before anything can fail, so ids keep matching slots: a failed attempt
    // leaves its slot empty and the next object takes the following id.
    m_objectsInUse.emplace_back();

    // The index counts attempts, so three templates are used in the order 0, 1, 2, 0, 1.
    const Template& prefab = m_description.prefabs[m_lastInstantiatedPrefabIndex++ % m_description.prefabs.size()];
    Ref<SceneObject> object;
    if (prefab)
        Guarded([&] { object = Instantiate(prefab, m_poolTransform.Get()); });
    if (!object) {
        Log::Error("[ERROR] Error while adding objects to the pool!");
        return false;
    }

    PoolObject* pooled = object->Get<PoolObject>();
    if (!pooled)
        return false;
    pooled->Init(m_description.tag, id);
    object->SetActive(false);
    m_availableObjects.emplace_back(pooled);
    return true;
}

SceneObject* GOPool::Get(Vec3 a_pos, Quat a_rot, bool a_setPosAndRot) {
    if (!m_poolTransform)
        return nullptr;
    // Leaves either a live object at the front or an empty queue, which the policy checks below
    // rely on.
    while (!m_availableObjects.empty() && !m_availableObjects.front())
        m_availableObjects.pop_front();  // Destroyed while it waited.

    if (m_availableObjects.empty() && m_description.resize == EResizePolicy::REUSE)
        ReuseNewest();
    else if (m_availableObjects.empty() && m_description.resize == EResizePolicy::GROW)
        MakeObject();
    if (m_availableObjects.empty())
        return nullptr;

    PoolObject& pooled = *m_availableObjects.front();
    m_availableObjects.pop_front();
    // Filled before activation and PoolBeginPlay, so that a SetBack called from either finds the
    // object in use.
    m_objectsInUse.at(pooled.poolId) = pooled;

    SceneObject& object = pooled.Object();
    if (a_setPosAndRot) {
        object.SetPosition(a_pos);
        object.SetRotation(a_rot);
    }
    object.SetActive(true);
    if (auto* listener = object.Get<IPoolObject>())
        Guarded([&] { listener->PoolBeginPlay(); });
    return &object;
}

void GOPool::ReuseNewest() {
    PoolObject* newest = nullptr;
    for (const Ref<PoolObject>& used : m_objectsInUse) {
        if (used && (!newest || used->activationTime > newest->activationTime))
            newest = used.Get();
    }
    // Stays under its present parent, since Get hands it out again at once.
    if (newest)
        TakeBack(*newest, /*a_bToHolder=*/false);
    else
        Log::Error("[ERROR] RemoveObjectFromUse:( {} {}", m_description.tag, -1);
}

void GOPool::SetBack(PoolObject& a_object) {
    if (!HasSlot(a_object.poolId)) {
        Log::Error("[ERROR] ObjectsInUse Capacity is nit proper! PoolID: {} Capacity: {}", a_object.poolId,
                   m_objectsInUse.size());
    } else if (m_objectsInUse[a_object.poolId] == &a_object) {
        // An object that is already back finds its slot empty, and one of another pool with the
        // same id finds a different object there, so neither gets into the queue.
        TakeBack(a_object, /*a_bToHolder=*/true);
    }
}

void GOPool::TakeBack(PoolObject& a_object, bool a_bToHolder) {
    // Emptied first, so that a SetBack from within PoolEndPlay does nothing and the object is
    // queued once.
    m_objectsInUse[a_object.poolId] = nullptr;
    SceneObject& object = a_object.Object();
    if (auto* listener = object.Get<IPoolObject>())
        Guarded([&] { listener->PoolEndPlay(); });
    object.SetActive(false);
    if (a_bToHolder && m_poolTransform)
        object.SetParent(m_poolTransform.Get(), EKeep::LOCAL);
    m_availableObjects.emplace_back(a_object);
}

void GOPool::SetActive(const PoolObject& a_object, bool a_on) {
    if (HasSlot(a_object.poolId) && m_objectsInUse[a_object.poolId])
        m_objectsInUse[a_object.poolId]->Object().SetActive(a_on);
}

void GOPool::Clear() {
    m_availableObjects.insert(m_availableObjects.end(), m_objectsInUse.begin(), m_objectsInUse.end());
    m_objectsInUse.clear();
    // The exchange gives the loop a list of its own, which code run by Destroy cannot change.
    for (const Ref<PoolObject>& pooled : std::exchange(m_availableObjects, {})) {
        if (pooled)
            pooled->Object().Destroy();
    }
    // Get tests this reference first, so even a GROW pool makes nothing more.
    m_poolTransform = nullptr;
}

}  // namespace Orlix
