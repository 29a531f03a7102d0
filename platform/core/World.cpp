/*
 * Runs the scene objects of one application through the steps of a frame. Enlist fills the hook
 * lists, RunFrameHooks and RunLateHooks call the components on them, and destruction and scene
 * changes are first noted and then carried out in their own steps. Replaced roots are buried, not
 * freed, so their memory lasts until FreeDestroyed. The Scenes functions at the end pass their
 * work on to the current World.
 */
#include "platform/core/World.h"

#include "platform/Log.h"
#include "platform/PerApp.h"
#include "platform/Scenes.h"
#include "platform/Time.h"

namespace {
PerApp<World> s_world;
}

World::World() : m_survivorRoot(NewRoot("")), m_sceneRoot(NewRoot("")) {}

World& World::Get() {
    return *s_world;
}

std::unique_ptr<SceneObject> World::NewRoot(std::string a_name) {
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(a_name)));
}

void World::RegisterScene(std::string a_name, SceneBuilder a_build) {
    m_scenes.insert_or_assign(std::move(a_name), std::move(a_build));
}

void World::Enlist(Component& a_component) {
    const auto enlist = [&](Components& a_list, Component::FrameHook& a_hook) {
        // The flag is set only if the hook is wanted, and it keeps a component that is enlisted
        // again from being called twice a frame.
        if (a_hook.bWanted && !std::exchange(a_hook.bListed, true))
            a_list.emplace_back(a_component);
    };
    enlist(m_frameHooks, a_component.m_frameHook);
    enlist(m_lateHooks, a_component.m_lateHook);
    if (!a_component.m_bHadFirstFrame)
        m_awaitingFirstFrame.emplace_back(a_component);
}

void World::RunFocusHooks(bool a_bFocused) const {
    for (Component* component : Scenes::FindAll<Component>()) {
        if (component->m_bRunning)
            Guarded([&] { component->OnFocus(a_bFocused); });
    }
}

void World::RunFrameHooks() {
    // OnFirstFrame may enable more components. The loop goes on until they have had theirs too,
    // and taking the list out first leaves it free to grow meanwhile.
    while (!m_awaitingFirstFrame.empty()) {
        for (const Ref<Component>& component : std::exchange(m_awaitingFirstFrame, {})) {
            // A component that is not running is dropped without being marked, so enlisting it
            // later gives it another chance.
            if (component && component->m_bRunning && !std::exchange(component->m_bHadFirstFrame, true))
                Guarded([&] { component->OnFirstFrame(); });
        }
    }
    RunHooks(m_frameHooks, &Component::m_frameHook, &Component::OnFrame);
}

void World::RunLateHooks() {
    RunHooks(m_lateHooks, &Component::m_lateHook, &Component::OnLateFrame);
}

void World::RunHooks(Components& a_list, Component::FrameHook Component::*a_hook, void (Component::*a_call)()) {
    // By index, as a hook may enable more components.
    for (std::size_t i = 0; i < a_list.size(); ++i) {
        Component* component = a_list[i].Get();
        // A component that joins during the pass may not have had its first frame yet. It is
        // passed over now but stays on the list.
        if (component && component->m_bRunning && component->m_bHadFirstFrame)
            Guarded([&] { (component->*a_call)(); });
    }
    std::erase_if(a_list, [&](const Ref<Component>& a_component) {
        if (!a_component)
            return true;
        Component::FrameHook& hook = (*a_component).*a_hook;
        // The flag must follow the list: if it stayed set on a removed entry, Enlist would never
        // add that component again.
        hook.bListed = hook.bWanted && a_component->m_bRunning;
        return !hook.bListed;
    });
}

void World::DestroyDoomed() {
    // Destroying an object may doom others, which go in the same call.
    while (!m_doomed.empty()) {
        for (const Ref<SceneObject>& object : std::exchange(m_doomed, {})) {
            if (object)
                object->DestroyNow();
        }
    }
}

void World::LoadRequestedScene() {
    // The request is cleared before the scene is built, so one made by the builder is kept for the
    // next call. An unknown name leaves the present scene in place.
    const std::optional<std::string> name = std::exchange(m_requestedScene, std::nullopt);
    if (!name)
        return;
    const auto scene = m_scenes.find(*name);
    if (scene == m_scenes.end()) {
        Log::Error("There is no scene named \"{}\"", *name);
        return;
    }

    ReplaceRoot(m_sceneRoot, *name);
    // Set before the build, so that the builder already sees the new time.
    m_sceneLoadTime = Time::Now();
    m_sceneRoot->Build(scene->second);
    DestroyDoomed();
}

void World::DestroyEverything() {
    ReplaceRoot(m_sceneRoot, "");
    ReplaceRoot(m_survivorRoot, "");
}

// The new root is in place first, for whatever the old objects create as they go.
void World::ReplaceRoot(std::unique_ptr<SceneObject>& a_root, std::string a_name) {
    std::unique_ptr<SceneObject> old = std::exchange(a_root, NewRoot(std::move(a_name)));
    old->DestroyNow();
    Bury(std::move(old));
}

void Scenes::Register(std::string a_name, std::function<void(SceneObject&)> a_build) {
    World::Get().RegisterScene(std::move(a_name), std::move(a_build));
}

void Scenes::Load(std::string a_name) {
    World::Get().RequestScene(std::move(a_name));
}

const std::string& Scenes::ActiveName() {
    return World::Get().SceneName();
}

std::vector<SceneObject*> Scenes::TopObjects() {
    // Survivors come first, then the scene's objects; the two hidden roots themselves are left
    // out.
    std::vector<SceneObject*> objects = World::Get().SurvivorRoot().Children();
    for (SceneObject* object : World::Get().SceneRoot().Children())
        objects.push_back(object);
    return objects;
}
