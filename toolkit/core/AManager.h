#pragma once

#include <typeinfo>

#include "platform/Event.h"
#include "platform/PerApp.h"
#include "platform/SceneObject.h"
#include "toolkit/core/LiveInstance.h"

namespace Orlix {

/// The class's name without its namespaces.
std::string SimpleClassName(const std::type_info& a_class);

/// Makes a component the one live instance of its class: `class Audio : public AManager<Audio>`.
/// The first to wake wins, and a later one destroys its own object.
template <class T>
class AManager : public Component, public LiveInstance<T> {
public:
    using LiveInstance<T>::Exist;
    using LiveInstance<T>::Destroy;

    /// Raised after `Init`, just before the instance is registered.
    using InitComplete = Event<>;
    static inline PerApp<InitComplete> e_onInitComplete;

    /// The live instance, made on a new object when there is none. Code that may run while a scene closes asks
    /// `Exist` first. `Init` must not use it, as the instance is not yet registered then.
    static T& I() {
        if (!Exist())
            Create();
        return **m_instance;
    }

protected:
    using LiveInstance<T>::m_instance;

    /// Whether the instance survives scene loads.
    virtual bool DontDOnLoad() const { return false; }
    /// Runs for every destroyed instance, duplicates included.
    virtual void OnDestroyRoutine() {}
    virtual void Init() {}

    static void Create() { *m_instance = SceneObject::Create(SimpleClassName(typeid(T))).template Add<T>(); }

    void InternalInit() {
        if (DontDOnLoad())
            Object().KeepAcrossScenes();
        Init();
        m_initialized = true;
        e_onInitComplete->Raise();
    }

    void OnCreate() override {
        if (!Exist()) {
            if (!m_initialized)
                InternalInit();
            *m_instance = static_cast<T*>(this);
        } else if (m_instance->Get() != this) {
            Object().Destroy();
            Log::Error("Two singletons at a time!");
        }
    }

    void OnDestroy() override { OnDestroyRoutine(); }

    bool m_initialized = false;
};

}  // namespace Orlix
