#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Painter.h"
#include "toolkit/core/AManager.h"
#include "toolkit/data/GOPool.h"
#include "toolkit/data/PoolObject.h"

class Camera;

namespace Orlix {

/// An authored way of drawing something.
struct Material {
    Color tint = Color::White();
    EBlend blend = EBlend::NORMAL;
};

/// The scene's pools of ready-made objects, by tag. Give an object back with `CustomDestroy`.
/// The static functions never create the manager: without one they do nothing and give nothing.
class TheObjectPool : public AManager<TheObjectPool> {
public:
    using Pool = Orlix::Pool;

    /// Built when the manager wakes. Of two with one tag the first wins.
    std::vector<Pool> m_pools;
    std::vector<Ref<SceneObject>> m_sceneObjects;
    std::vector<Material> m_materials;

    /// An active object, or null when the pool has none to give. An unknown tag is logged.
    static SceneObject* Get(std::string_view a_tag, bool a_setPosAndRot = false);
    static SceneObject* Get(std::string_view a_tag, Vec3 a_pos, Quat a_rot = kNoRotation, bool a_setPosAndRot = true);
    /// As `Get`, but only where the player would see it.
    static SceneObject* PlayVFX(std::string_view a_id, Vec3 a_pos, Quat a_rot = kNoRotation);
    static void PutBack(const Ref<PoolObject>& a_object);
    static void SetActive(std::string_view a_tag, const Ref<PoolObject>& a_object, bool a_on);
    static bool Has(std::string_view a_tag) { return FindPool(a_tag) != nullptr; }
    static GOPool* FindPool(std::string_view a_tag);

    /// The first of `m_sceneObjects` that had that name when the manager woke.
    static SceneObject* GetSceneObject(std::string_view a_tag);
    static const Material* GetMaterial(int a_index);
    static SceneObject* GetTransform() { return Exist() ? &I().Object() : nullptr; }

    /// Describes a pool of the template, tagged with its name. For use before the manager wakes.
    void Add(const Template& a_go, int a_amount, EResizePolicy a_resize);
    /// Builds such a pool now.
    void RuntimeAdd(const Template& a_go, int a_amount, EResizePolicy a_resize);

private:
    void Init() override;
    void BuildPool(const Pool& a_description);
    static GOPool* FindPoolOrComplain(std::string_view a_tag);

    Ref<Camera> m_cam;
    std::map<std::string, GOPool, std::less<>> m_poolsTable;
    std::map<std::string, Ref<SceneObject>, std::less<>> m_scenObjTable;
};

/// Functions that treat pooled and other objects alike.
inline namespace PoolExtensionMethods {

/// Gives a pooled object back, and destroys any other.
void PoolDestroy(const Ref<SceneObject>& a_object);
/// Destroys an object, releasing it first in case it was made by address.
void ADestroy(const Ref<SceneObject>& a_object);
/// An object of that pool, placed. The first argument is not used.
SceneObject* PoolInstantiate(const Ref<SceneObject>& a_object, std::string_view a_poolTag, Vec3 a_pos, Quat a_rot);
void PoolSetActive(const Ref<SceneObject>& a_object, bool a_bActive);

}  // namespace PoolExtensionMethods

}  // namespace Orlix
