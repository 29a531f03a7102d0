#pragma once

#include "platform/Log.h"
#include "platform/SceneObject.h"

/// The component as a Handler, when it is one and is running.
template <class Handler>
Handler* AsHandler(Component& a_component) {
    return a_component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&a_component) : nullptr;
}

/// The object itself, or its nearest parent, that has a running handler of any of these kinds. Null gives null.
template <class... Handlers>
SceneObject* FindHandling(SceneObject* a_object) {
    for (; a_object; a_object = a_object->Parent()) {
        for (const auto& component : a_object->Components()) {
            if ((AsHandler<Handlers>(*component) || ...))
                return a_object;
        }
    }
    return nullptr;
}

/// Calls every running handler on the object, if that still exists.
template <class Handler, class Parameter, class Argument>
void Notify(const Ref<SceneObject>& a_object, void (Handler::*a_report)(Parameter), const Argument& a_argument) {
    for (std::size_t i = 0; a_object && i < a_object->Components().size(); ++i) {
        if (Handler* handler = AsHandler<Handler>(*a_object->Components()[i]))
            Guarded([&] { (handler->*a_report)(a_argument); });
    }
}
