#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/SceneObject.h"

namespace Orlix {

class PoolObject;

/// What a pool does when it is asked for an object and none is waiting.
enum class EResizePolicy {
    LIMIT,  ///< Gives nothing.
    REUSE,  ///< Takes back the object that was activated last.
    GROW,   ///< Makes one more.
};

/// The authored description of a pool.
struct Pool {
    std::string tag;
    /// Used in turn. Each carries a PoolObject.
    std::vector<Template> prefabs;
    int size = 1;
    EResizePolicy resize = EResizePolicy::LIMIT;
};

/// One live pool. Its objects wait, inactive, under a holder named after its tag.
class GOPool {
public:
    /// Makes the objects at once. A description without a tag, templates or a size makes a pool that gives nothing.
    GOPool(Pool a_description, SceneObject& a_parent);

    /// True when the first template turned out to carry no PoolObject. Such a pool gives nothing.
    bool LacksPoolObject() const { return m_bLacksPoolObject; }

    /// The object that has waited longest, activated; or null.
    SceneObject* Get(Vec3 a_pos, Quat a_rot, bool a_setPosAndRot);
    /// Harmless for an object that is already back.
    void SetBack(PoolObject& a_object);
    /// Only for an object that is handed out.
    void SetActive(const PoolObject& a_object, bool a_on);

    /// How many objects are under the holder.
    int Count() const { return m_poolTransform ? m_poolTransform->ChildCount() : 0; }
    /// Destroys every object, waiting or in use. The pool gives nothing afterwards.
    void Clear();

private:
    bool MakeObject();
    void ReuseNewest();
    void TakeBack(PoolObject& a_object, bool a_bToHolder);
    bool HasSlot(int a_id) const { return a_id >= 0 && a_id < std::ssize(m_objectsInUse); }

    Pool m_description;
    size_t m_lastInstantiatedPrefabIndex = 0;
    std::deque<Ref<PoolObject>> m_availableObjects;
    /// By pool id; empty while that object waits.
    std::vector<Ref<PoolObject>> m_objectsInUse;
    Ref<SceneObject> m_poolTransform;
    bool m_bLacksPoolObject = false;
};

}  // namespace Orlix
