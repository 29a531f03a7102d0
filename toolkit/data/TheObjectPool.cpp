/*
 * Keeps one table of pools and one of scene objects, both keyed by name, and routes every static
 * call through the single manager. Init fills the tables from the authored lists, and RuntimeAdd
 * can add pools later. An object finds its way back by the tag stored in its PoolObject, so the
 * free functions need only the object itself. Those functions fall back to plain destruction or
 * activation when it has no PoolObject.
 */
#include "toolkit/data/TheObjectPool.h"

#include <algorithm>

#include "platform/Assets.h"
#include "platform/Camera.h"
#include "toolkit/core/ExtensionMethods.h"

namespace Orlix {

void TheObjectPool::Init() {
    for (const Ref<SceneObject>& object : m_sceneObjects) {
        if (object)
            m_scenObjTable.try_emplace(object->Name(), object);
    }
    for (const Pool& description : m_pools)
        BuildPool(description);

    m_cam = Camera::Main();
    if (!m_cam)
        Log::Error("Unable to find main Camera on the scene!");
}

void TheObjectPool::BuildPool(const Pool& a_description) {
    // The pool is built only if the tag is new, so a later description with a used tag is ignored.
    // A pool whose template lacks a PoolObject is erased again, which leaves its tag free for
    // another try.
    const auto [pool, bNew] = m_poolsTable.try_emplace(a_description.tag, a_description, Object());
    if (bNew && pool->second.LacksPoolObject()) {
        Log::Error("[ERROR] Missing PoolObject component! {}", a_description.tag);
        m_poolsTable.erase(pool);
    }
}

// This only extends the list that Init reads, so it builds nothing by itself. A tag already
// described is skipped.
void TheObjectPool::Add(const Template& a_go, int a_amount, EResizePolicy a_resize) {
    if (a_go &&
        std::none_of(m_pools.begin(), m_pools.end(), [&](const Pool& a_pool) { return a_pool.tag == a_go.name; }))
        m_pools.push_back({a_go.name, {a_go}, a_amount, a_resize});
}

void TheObjectPool::RuntimeAdd(const Template& a_go, int a_amount, EResizePolicy a_resize) {
    if (a_go)
        BuildPool({a_go.name, {a_go}, a_amount, a_resize});
}

GOPool* TheObjectPool::FindPool(std::string_view a_tag) {
    if (!Exist() || a_tag.empty())
        return nullptr;
    const auto found = I().m_poolsTable.find(a_tag);
    return found == I().m_poolsTable.end() ? nullptr : &found->second;
}

// Callers check Exist first, because the error line reads the manager's own object.
GOPool* TheObjectPool::FindPoolOrComplain(std::string_view a_tag) {
    GOPool* pool = FindPool(a_tag);
    if (!pool)
        Log::Error("{} [ERROR] Unable to Find Pool with TAG: {}", I().Object().Name(), a_tag);
    return pool;
}

SceneObject* TheObjectPool::Get(std::string_view a_tag, bool a_setPosAndRot) {
    return Get(a_tag, Vec3(0), kNoRotation, a_setPosAndRot);
}

SceneObject* TheObjectPool::Get(std::string_view a_tag, Vec3 a_pos, Quat a_rot, bool a_setPosAndRot) {
    // A missing manager or an empty tag gives null silently; only a tag that names no pool is
    // logged.
    GOPool* pool = Exist() && !a_tag.empty() ? FindPoolOrComplain(a_tag) : nullptr;
    return pool ? pool->Get(a_pos, a_rot, a_setPosAndRot) : nullptr;
}

SceneObject* TheObjectPool::PlayVFX(std::string_view a_id, Vec3 a_pos, Quat a_rot) {
    // Without a main camera nothing is spawned, since visibility cannot be tested.
    return Exist() && I().m_cam && IsOnScreen(*I().m_cam, a_pos) ? Get(a_id, a_pos, a_rot) : nullptr;
}

void TheObjectPool::PutBack(const Ref<PoolObject>& a_object) {
    if (!Exist())
        Log::Error("[ERROR] Trying to Put Back object to Pool -> But there is no TheObjectPool exists.");
    else if (!a_object)
        Log::Error("[ERROR] Trying to return NULL Object to the pool!");
    else if (GOPool* pool = FindPoolOrComplain(a_object->poolTag))
        pool->SetBack(*a_object);
}

// Unlike PutBack, an unknown tag or a null object is passed over without a log line.
void TheObjectPool::SetActive(std::string_view a_tag, const Ref<PoolObject>& a_object, bool a_on) {
    if (GOPool* pool = FindPool(a_tag); pool && a_object)
        pool->SetActive(*a_object, a_on);
}

SceneObject* TheObjectPool::GetSceneObject(std::string_view a_tag) {
    if (!Exist())
        return nullptr;
    const auto found = I().m_scenObjTable.find(a_tag);
    return found == I().m_scenObjTable.end() ? nullptr : found->second.Get();
}

const Material* TheObjectPool::GetMaterial(int a_index) {
    // With three materials the indices 0 to 2 are valid, and -1 or 3 gives null.
    return Exist() && a_index >= 0 && a_index < std::ssize(I().m_materials) ? &I().m_materials[a_index] : nullptr;
}

// If the object's tag matches no pool, PutBack logs it and the object is neither returned nor
// destroyed.
void PoolExtensionMethods::PoolDestroy(const Ref<SceneObject>& a_object) {
    if (!a_object)
        Log::Error("[ERROR] Custom Destroy on Destroed Game Object null");
    else if (PoolObject* pooled = a_object->Get<PoolObject>())
        TheObjectPool::PutBack(pooled);
    else
        a_object->Destroy();
}

void PoolExtensionMethods::ADestroy(const Ref<SceneObject>& a_object) {
    // Destroy is the fallback for an object that Release reports it did not handle.
    if (a_object && !Assets::Release(*a_object))
        a_object->Destroy();
}

SceneObject* PoolExtensionMethods::PoolInstantiate(const Ref<SceneObject>& /*a_object*/, std::string_view a_poolTag,
                                                   Vec3 a_pos, Quat a_rot) {
    return TheObjectPool::Get(a_poolTag, a_pos, a_rot);
}

void PoolExtensionMethods::PoolSetActive(const Ref<SceneObject>& a_object, bool a_bActive) {
    if (!a_object)
        Log::Error("[ERROR] Custom Destroy on Destroed Game Object");
    else if (PoolObject* pooled = a_object->Get<PoolObject>())
        TheObjectPool::SetActive(pooled->poolTag, pooled, a_bActive);
    else
        a_object->SetActive(a_bActive);
}

}  // namespace Orlix
