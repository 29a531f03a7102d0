/*
 * Serves sprites, animations and templates by address. For an unknown address GetSprite and
 * GetAnimation throw, while LoadSprite and Instantiate log an error and give null. A registered
 * template marks the objects it builds, and Release destroys only marked ones.
 */
#include "platform/Assets.h"

#include <filesystem>
#include <map>

#include "platform/Content.h"
#include "platform/PerApp.h"
#include "platform/assets/ArtLibrary.h"

namespace {

PerApp<std::map<std::string, Template, std::less<>>> s_templates;

/// Marks an object that was made by address.
class AddressedInstance : public Component {};

std::string Unknown(std::string_view a_kind, std::string_view a_address) {
    return fmt::format("There is no {} at the address \"{}\"", a_kind, a_address);
}

}  // namespace

SpriteRef Assets::GetSprite(std::string_view a_address) {
    if (SpriteRef sprite = ArtLibrary::Get().FindSprite(a_address))
        return sprite;
    throw ContentError(ArtLibrary::kIndexFile, fmt::format("sprites.{}: is missing", a_address));
}

AnimationRef Assets::GetAnimation(std::string_view a_address) {
    if (AnimationRef animation = ArtLibrary::Get().FindAnimation(a_address))
        return animation;
    throw ContentError(ArtLibrary::kIndexFile, fmt::format("animations.{}: is missing", a_address));
}

bool Assets::HasSprite(std::string_view a_address) {
    return ArtLibrary::Get().FindSprite(a_address) != nullptr;
}

// The address is taken by value, because a view could be gone by the time the coroutine resumes.
TaskOf<SpriteRef> Assets::LoadSprite(const Tracked&, std::string a_address) {
    co_await NextAnswers();
    SpriteRef sprite = ArtLibrary::Get().FindSprite(a_address);
    if (!sprite)
        Log::Write(ELogLevel::ERROR, Unknown("sprite", a_address));
    co_return sprite;
}

TaskOf<Ref<SceneObject>> Assets::Instantiate(const Tracked&, std::string a_address, SceneObject* a_parent) {
    // The raw pointer cannot tell whether the parent was destroyed during the wait, but the
    // reference can.
    const Ref<SceneObject> parent = a_parent;
    co_await NextAnswers();
    // A parent was asked for and has died, so nothing is made; going on would put the object at
    // the top of the scene.
    if (a_parent && !parent)
        co_return nullptr;
    const auto found = s_templates->find(a_address);
    if (found == s_templates->end()) {
        Log::Write(ELogLevel::ERROR, Unknown("template", a_address));
        co_return nullptr;
    }
    co_return ::Instantiate(found->second, parent.Get());
}

bool Assets::Release(SceneObject& a_instance) {
    if (!a_instance.Get<AddressedInstance>())
        return false;
    a_instance.Destroy();
    return true;
}

// The object is named after the last part of the address without its extension: "ui/Window.prefab"
// gives "Window". Registering an address again replaces its template.
void Assets::RegisterTemplate(std::string a_address, std::function<void(SceneObject&)> a_build) {
    const auto buildAndMark = [build = std::move(a_build)](SceneObject& a_object) {
        build(a_object);
        a_object.Add<AddressedInstance>();
    };
    (*s_templates)[a_address] = {std::filesystem::path(a_address).stem().string(), buildAndMark};
}

void Assets::ReadIndex() {
    ArtLibrary::Get().ReadIndex();
}
