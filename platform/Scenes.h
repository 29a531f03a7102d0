#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/SceneObject.h"

/// The one loaded scene, and the objects that outlive it.
namespace Scenes {

/// The builder adds the scene's top objects as children of its argument, as a template would.
/// Half a scene is of no use to a player, so a fault in a builder is thrown out of the frame and ends the program.
void Register(std::string a_name, std::function<void(SceneObject&)> a_build);

/// Replaces the loaded scene at the end of this frame. An unknown name is logged and changes nothing.
void Load(std::string a_name);

/// Empty before the first load.
const std::string& ActiveName();

/// The objects that have no parent: the survivors of scene loads first, then the scene's own.
std::vector<SceneObject*> TopObjects();

template <class T>
std::vector<T*> FindAll(EInactive a_inactive = EInactive::SKIP) {
    std::vector<T*> found;
    for (const SceneObject* top : TopObjects()) {
        for (T* match : top->GetAllInChildren<T>(a_inactive))
            found.push_back(match);
    }
    return found;
}

/// The first T in hierarchy order, or null. It walks everything: keep the result.
template <class T>
T* Find(EInactive a_inactive = EInactive::SKIP) {
    const std::vector<T*> found = FindAll<T>(a_inactive);
    return found.empty() ? nullptr : found.front();
}

}  // namespace Scenes
