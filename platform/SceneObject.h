#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class RectTransform;

/// How to make an object: `build` adds the components and children to an empty one and sets their authored fields.
struct Template {
    std::string name;
    std::function<void(SceneObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Builds an object under the parent (null: at the top of the scene), and only then wakes its components.
SceneObject& Instantiate(const Template& a_template, SceneObject* a_parent = nullptr);

/// Which placement an object keeps when it gets another parent.
enum class EKeep { WORLD, LOCAL };

/// Whether a search takes in inactive objects.
enum class EInactive { SKIP, INCLUDE };

/// A node of the scene: a name, a transform, components and children, all of which it owns.
/// The memory of a destroyed object lasts until the frame ends, so pointers are good within a call. Anything that
/// lasts longer holds a Ref.
class SceneObject final : public Tracked {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    /// An empty object at the top of the scene.
    static SceneObject& Create(std::string a_name);
    SceneObject& AddChild(std::string a_name);

    /// At the end of the frame, with all its children.
    void Destroy();
    void DestroyNow();
    /// Moves it to the top of the hierarchy, out of the reach of scene loads.
    void KeepAcrossScenes();

    const std::string& Name() const { return m_name; }
    void SetName(std::string a_name) { m_name = std::move(a_name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string a_tag) { m_tag = std::move(a_tag); }
    /// The layer that ray tests select by.
    const std::string& Layer() const { return m_layer; }
    void SetLayer(std::string a_layer) { m_layer = std::move(a_layer); }

    // Activation

    void SetActive(bool a_bActive);
    /// Its own switch, whatever its parents'.
    bool IsActiveSelf() const { return m_bActiveSelf; }
    /// It and all its parents are switched on.
    bool IsActive() const { return m_bActive; }
    /// Ends the next time that the object stops being active.
    const Life& Activation();

    // Components

    /// Inside a template the component wakes with the rest; anywhere else it wakes within this call.
    template <class T, class... Args>
    T& Add(Args&&... a_args) {
        auto component = std::make_unique<T>(std::forward<Args>(a_args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    /// Its first component that is a T (a component class or an interface), or null.
    template <class T>
    T* Get() const {
        for (const auto& component : m_components) {
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    /// As Get, but throws when there is none.
    template <class T>
    T& Require() const {
        if (T* found = Get<T>())
            return *found;
        ThrowMissing(typeid(T));
    }

    /// Searches the object itself, then its parents upwards.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !m_parent ? found : m_parent->GetInParents<T>();
    }

    /// Searches the object itself, then its children, depth first.
    template <class T>
    T* GetInChildren(EInactive a_inactive = EInactive::SKIP) const {
        const std::vector<T*> found = GetAllInChildren<T>(a_inactive);
        return found.empty() ? nullptr : found.front();
    }

    template <class T>
    std::vector<T*> GetAllInChildren(EInactive a_inactive = EInactive::SKIP) const {
        std::vector<T*> found;
        for (Component* component : ComponentsInChildren(a_inactive)) {
            if (T* match = dynamic_cast<T*>(component))
                found.push_back(match);
        }
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    /// Its rectangle as a UI element, which is added on first use.
    RectTransform& Rect();

    // Hierarchy

    /// Null at the top of the scene.
    SceneObject* Parent() const;
    /// It becomes the last child. Null is the top of the scene.
    void SetParent(SceneObject* a_parent, EKeep a_keep = EKeep::WORLD);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& a_ancestor) const;

    int ChildCount() const { return static_cast<int>(m_children.size()); }
    SceneObject& Child(int a_index) const { return *m_children.at(a_index); }
    /// A snapshot, safe to walk while the hierarchy changes.
    std::vector<SceneObject*> Children() const;

    int SiblingIndex() const;
    /// An index out of range means the nearer end.
    void SetSiblingIndex(int a_index);
    void SetAsLastSibling();

    // Transform: local values are relative to the parent, the others are in the world.

    Vec3 LocalPosition() const { return m_local.position; }
    Quat LocalRotation() const { return m_local.rotation; }
    Vec3 LocalScale() const { return m_local.scale; }
    void SetLocalPosition(Vec3 a_position);
    void SetLocalRotation(Quat a_rotation);
    void SetLocalScale(Vec3 a_scale);
    void SetLocalScale(float a_scale) { SetLocalScale(Vec3(a_scale)); }

    Vec3 Position() const { return InWorld().position; }
    Quat Rotation() const { return InWorld().rotation; }
    /// The product of the scales down to here. Objects are never sheared.
    Vec3 Scale() const { return InWorld().scale; }
    void SetPosition(Vec3 a_position);
    void SetRotation(Quat a_rotation);

    Vec3 LocalToWorld(Vec3 a_point) const;
    /// An axis whose scale is 0 gives 0.
    Vec3 WorldToLocal(Vec3 a_point) const;

private:
    friend class Component;
    friend class World;
    friend SceneObject& Instantiate(const Template&, SceneObject*);

    struct Placement {
        Vec3 position{0};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
    };

    explicit SceneObject(std::string a_name);

    void Attach(std::unique_ptr<Component> a_component);
    void Build(const std::function<void(SceneObject&)>& a_build);
    void Wake();
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& o_affected);
    std::unique_ptr<SceneObject> Detach();
    std::vector<Component*> ComponentsInChildren(EInactive a_inactive) const;
    template <class Visit>
    void ForSelfAndChildren(const Visit& a_visit);
    [[noreturn]] void ThrowMissing(const std::type_info& a_type) const;

    const Placement& InWorld() const {
        if (m_bWorldStale)
            UpdateWorld();
        return m_world;
    }
    void UpdateWorld() const;
    void MarkWorldStale();
    void SetScale(Vec3 a_scale);

    Placement m_local;
    mutable Placement m_world;
    mutable bool m_bWorldStale = true;
    bool m_bActiveSelf = true;
    bool m_bActive = true;
    bool m_bBuilding = false;
    bool m_bDying = false;
    SceneObject* m_parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    Life m_activation;
    std::string m_name, m_tag, m_layer;
};
