#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "toolkit/core/LiveInstance.h"

namespace Tarvex {

/// Makes a component the one live instance of its class, reached through static calls and kept across scene loads:
/// `class AdsManager : public Singleton<AdsManager>`. The class names the object that `Instance` makes
/// (`kObjectName`) and the error that it logs then (`kNotCreatedError`), and calls `Claim` in its `OnCreate`.
template <class T>
class Singleton : public Component, public Orlix::LiveInstance<T> {
public:
    using Orlix::LiveInstance<T>::Exist;
    using Orlix::LiveInstance<T>::Destroy;

    /// Without a live instance it logs the class's error and makes one on a new object, which wakes at once.
    static T& Instance() {
        if (!Exist()) {
            Log::Error("{}", T::kNotCreatedError);
            SceneObject::Create(std::string(T::kObjectName)).template Add<T>();
        }
        return **m_instance;
    }

protected:
    /// The live instance, or null.
    static T* Find() { return m_instance->Get(); }

    /// Whether this one became the instance. A later one is deactivated, so that neither it nor its companions start
    /// anything in the rest of the frame, and destroyed with the error line; the first stays.
    bool Claim(std::string_view a_duplicateError) {
        if (Exist()) {
            Object().SetActive(false);
            Object().Destroy();
            Log::Error("{}", a_duplicateError);
            return false;
        }
        *m_instance = static_cast<T*>(this);
        Object().KeepAcrossScenes();
        return true;
    }

private:
    using Orlix::LiveInstance<T>::m_instance;
};

}  // namespace Tarvex
