#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/SceneObject.h"

/// Owns every scene object of the running application and calls the components' hooks.
class World {
public:
    using SceneBuilder = std::function<void(SceneObject&)>;

    World();
    static World& Get();

    // Two hidden objects are the parents of all that seem to have none.
    SceneObject& SceneRoot() const { return *m_sceneRoot; }
    SceneObject& SurvivorRoot() const { return *m_survivorRoot; }

    void RegisterScene(std::string a_name, SceneBuilder a_build);
    void RequestScene(std::string a_name) { m_requestedScene = std::move(a_name); }
    const std::string& SceneName() const { return m_sceneRoot->Name(); }
    double SceneLoadTime() const { return m_sceneLoadTime; }

    /// Puts a component that has just been enabled on the lists of the hooks that it may need.
    void Enlist(Component& a_component);
    void DestroyLater(SceneObject& a_object) { m_doomed.emplace_back(a_object); }
    /// Keeps a destroyed object's memory until FreeDestroyed.
    void Bury(std::unique_ptr<SceneObject> a_object) { m_destroyed.push_back(std::move(a_object)); }

    // The steps of a frame.
    void RunFocusHooks(bool a_bFocused) const;
    void RunFrameHooks();
    void RunLateHooks();
    void DestroyDoomed();
    void LoadRequestedScene();
    void FreeDestroyed() { m_destroyed.clear(); }

    void DestroyEverything();

private:
    using Components = std::vector<Ref<Component>>;

    static std::unique_ptr<SceneObject> NewRoot(std::string a_name);
    static void RunHooks(Components& a_list, Component::FrameHook Component::*a_hook, void (Component::*a_call)());
    void ReplaceRoot(std::unique_ptr<SceneObject>& a_root, std::string a_name);

    std::unique_ptr<SceneObject> m_survivorRoot, m_sceneRoot;
    std::map<std::string, SceneBuilder> m_scenes;
    std::optional<std::string> m_requestedScene;
    double m_sceneLoadTime = 0;
    Components m_awaitingFirstFrame, m_frameHooks, m_lateHooks;
    std::vector<Ref<SceneObject>> m_doomed;
    std::vector<std::unique_ptr<SceneObject>> m_destroyed;
};
