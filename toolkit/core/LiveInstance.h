#pragma once

#include <utility>

#include "platform/PerApp.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace Orlix {

/// Holds the one live instance of a component class for the running application. The toolkit's managers and the
/// sdk's singletons build on it, each with its own rules for making and claiming the instance.
template <class T>
class LiveInstance {
public:
    /// Creates nothing and logs nothing.
    static bool Exist() { return static_cast<bool>(*m_instance); }

    /// The instance is forgotten at once, even when its object lasts until the end of the frame.
    static void Destroy(bool a_immediate) {
        if (const Ref<T> instance = std::exchange(*m_instance, nullptr))
            a_immediate ? instance->Object().DestroyNow() : instance->Object().Destroy();
    }

protected:
    static inline PerApp<Ref<T>> m_instance;
};

}  // namespace Orlix
