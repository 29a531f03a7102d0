/*
 * Keeps the tree of scene objects and leads their components through waking, activation and
 * destruction. A parent owns its children, which point back at it, and both ends have to change
 * together. Changes to a subtree set the flags on all its objects first and run component hooks
 * afterwards. During a Build the hooks are held back until the outermost Build ends.
 */
#include "platform/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/TypeName.h"
#include "platform/core/World.h"

// Visits a parent before its children. It walks the live lists, so the visitor must not add or
// remove children.
template <class Visit>
void SceneObject::ForSelfAndChildren(const Visit& a_visit) {
    a_visit(*this);
    for (const auto& child : m_children)
        child->ForSelfAndChildren(a_visit);
}

SceneObject& Instantiate(const Template& a_template, SceneObject* a_parent) {
    SceneObject& object = a_parent ? a_parent->AddChild(a_template.name) : SceneObject::Create(a_template.name);
    try {
        object.Build(a_template.build);
    } catch (...) {
        // A half-built object does not stay in the scene. Its components that were never created
        // get no OnDestroy.
        object.DestroyNow();
        throw;
    }
    return object;
}

SceneObject::SceneObject(std::string a_name) : m_name(std::move(a_name)) {}

SceneObject::~SceneObject() {
    m_activation.End();
}

SceneObject& SceneObject::Create(std::string a_name) {
    return World::Get().SceneRoot().AddChild(std::move(a_name));
}

SceneObject& SceneObject::AddChild(std::string a_name) {
    SceneObject& child = *m_children.emplace_back(new SceneObject(std::move(a_name)));
    child.m_parent = this;
    // The child starts in its parent's state: it is inactive under an inactive parent, and under
    // one being built it waits for the same Wake.
    child.m_bActive = m_bActive;
    child.m_bBuilding = m_bBuilding;
    child.m_bDying = m_bDying;
    return child;
}

void SceneObject::Attach(std::unique_ptr<Component> a_component) {
    Component& component = *m_components.emplace_back(std::move(a_component));
    component.m_object = this;
    // Wake creates and enables it later, together with the rest of the subtree.
    if (m_bBuilding)
        return;
    component.Create();
    component.m_bAwake = true;
    component.SyncRunning();
}

void SceneObject::Build(const std::function<void(SceneObject&)>& a_build) {
    // A template instantiated under an object being built finds the flag already set, so it leaves
    // the waking to the outer Build.
    const bool bWithinAnother = std::exchange(m_bBuilding, true);
    a_build(*this);
    if (!bWithinAnother)
        Wake();
}

void SceneObject::Wake() {
    // Cleared before the hooks, so that a component added by one of them starts at once; it is not
    // in the list gathered below.
    ForSelfAndChildren([](SceneObject& a_object) { a_object.m_bBuilding = false; });
    const std::vector<Component*> components = ComponentsInChildren(EInactive::INCLUDE);
    // All are created before the first is enabled, so an OnEnable can count on the OnCreate of the
    // others having run.
    for (Component* component : components)
        component->Create();
    for (Component* component : components) {
        component->m_bAwake = true;
        component->SyncRunning();
    }
}

void SceneObject::Destroy() {
    World::Get().DestroyLater(*this);
}

void SceneObject::DestroyNow() {
    if (m_bDying)
        return;
    // Set on the whole subtree first, so that no hook can enable a component in it or move one of
    // its objects to another parent.
    ForSelfAndChildren([](SceneObject& a_object) { a_object.m_bDying = true; });
    for (Component* component : ComponentsInChildren(EInactive::INCLUDE))
        component->Destroy();

    // References end only after the last OnDestroy, so these hooks can still follow references
    // within the subtree.
    ForSelfAndChildren([](SceneObject& a_object) {
        for (const auto& component : a_object.m_components)
            component->EndLife();
        a_object.m_bActive = false;
        a_object.EndLife();
    });
    // Ownership passes to the World. A root has no parent to be detached from.
    if (m_parent)
        World::Get().Bury(Detach());
}

void SceneObject::KeepAcrossScenes() {
    SetParent(&World::Get().SurvivorRoot());
}

void SceneObject::SetActive(bool a_bActive) {
    m_bActiveSelf = a_bActive;
    RefreshActive();
}

// Begun only when somebody asks for it; SpreadActive ends it when the object turns inactive.
const Life& SceneObject::Activation() {
    if (!m_activation)
        m_activation = Life::Begin();
    return m_activation;
}

// Every flag is settled before any hook runs, so that a hook sees the whole change.
void SceneObject::RefreshActive() {
    std::vector<Component*> affected;
    SpreadActive(affected);
    for (Component* component : affected)
        component->SyncRunning();
}

void SceneObject::SpreadActive(std::vector<Component*>& o_affected) {
    const bool bActive = m_bActiveSelf && !m_bDying && (!m_parent || m_parent->m_bActive);
    // Children depend on this object's state alone, so if it stays the same, nothing below can
    // change. A child that is itself switched off stays off when its parent comes on, and its
    // subtree is skipped.
    if (std::exchange(m_bActive, bActive) == bActive)
        return;
    if (!bActive)
        m_activation.End();
    for (const auto& component : m_components)
        o_affected.push_back(component.get());
    for (const auto& child : m_children)
        child->SpreadActive(o_affected);
}

std::vector<Component*> SceneObject::ComponentsInChildren(EInactive a_inactive) const {
    std::vector<Component*> components;
    const auto collect = [&](const SceneObject& a_object, const auto& a_collect) -> void {
        // An inactive object hides everything below it as well.
        if (!a_object.m_bActive && a_inactive == EInactive::SKIP)
            return;
        for (const auto& component : a_object.m_components)
            components.push_back(component.get());
        for (const auto& child : a_object.m_children)
            a_collect(*child, a_collect);
    };
    collect(*this, collect);
    return components;
}

void SceneObject::ThrowMissing(const std::type_info& a_type) const {
    throw std::logic_error(fmt::format("\"{}\" has no {}", m_name, TypeName(a_type)));
}

// The World's roots stay hidden: an object directly below one reports no parent.
SceneObject* SceneObject::Parent() const {
    return m_parent && m_parent->m_parent ? m_parent : nullptr;
}

void SceneObject::SetParent(SceneObject* a_parent, EKeep a_keep) {
    SceneObject& parent = a_parent ? *a_parent : World::Get().SceneRoot();
    if (m_bDying || parent.m_bDying)
        return;
    // Such a move would make a loop that no root owns. IsWithin counts the object itself, so it
    // cannot be its own parent either.
    if (parent.IsWithin(*this))
        throw std::logic_error(fmt::format("\"{}\" cannot become a child of itself", m_name));

    // Read before the move, as it depends on the old parent.
    const Placement world = InWorld();
    parent.m_children.push_back(Detach());
    m_parent = &parent;
    MarkWorldStale();
    // Goes by index, because a hook may add a component and so move the list's storage.
    for (std::size_t i = 0; i < m_components.size(); ++i)
        Guarded([&] { m_components[i]->OnParentChanged(); });
    // Otherwise the local values stay, and the object moves along with its new parent's space.
    if (a_keep == EKeep::WORLD) {
        SetPosition(world.position);
        SetRotation(world.rotation);
        SetScale(world.scale);
    }
    // The new parent may be active where the old one was not, or the reverse. This comes last, so
    // the enable and disable hooks see the final placement.
    RefreshActive();
}

// Needs a parent. The result is the sole owner, so dropping it destroys the object.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = m_parent->m_children;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    m_parent = nullptr;
    return self;
}

bool SceneObject::IsWithin(const SceneObject& a_ancestor) const {
    return this == &a_ancestor || (m_parent && m_parent->IsWithin(a_ancestor));
}

// A copy, so that the caller can move children around while walking it.
std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children)
        children.push_back(child.get());
    return children;
}

int SceneObject::SiblingIndex() const {
    if (!m_parent)
        return 0;
    const auto& siblings = m_parent->m_children;
    const auto isSelf = [this](const auto& a_sibling) { return a_sibling.get() == this; };
    return static_cast<int>(std::find_if(siblings.begin(), siblings.end(), isSelf) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int a_index) {
    if (!m_parent)
        return;
    SceneObject& parent = *m_parent;
    std::unique_ptr<SceneObject> self = Detach();
    // The index counts the siblings without this object: with A, B, C, moving A to 1 gives B, A,
    // C. Anything from 2 up puts it last, and a negative index first.
    parent.m_children.insert(parent.m_children.begin() + std::clamp(a_index, 0, parent.ChildCount()), std::move(self));
    m_parent = &parent;
}

void SceneObject::SetAsLastSibling() {
    // The count still includes this object, so it is one too high once detached, and the clamp
    // brings it back to the end.
    if (m_parent)
        SetSiblingIndex(m_parent->ChildCount());
}
