#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/Task.h"

/// Sprites, animations and templates by address. A sprite's address is "Atlas[name]" or a path.
/// Loads answer in a later frame than the one that asked, and never once their owner is gone.
namespace Assets {

// At once, for the builders of templates. An unknown address throws ContentError.
SpriteRef GetSprite(std::string_view a_address);
AnimationRef GetAnimation(std::string_view a_address);

bool HasSprite(std::string_view a_address);

/// An unknown address is logged as an error and gives an empty handle. Dropping the handle releases the sprite.
TaskOf<SpriteRef> LoadSprite(const Tracked& a_owner, std::string a_address);

/// Builds the template under the parent (null: at the top of the scene), keeping its local placement.
/// The result is empty when the parent is gone by then, or when the address is unknown, which is logged as an error.
TaskOf<Ref<SceneObject>> Instantiate(const Tracked& a_owner, std::string a_address, SceneObject* a_parent = nullptr);

/// Destroys, at the end of the frame, an object that Instantiate made. For any other it does nothing and gives false.
bool Release(SceneObject& a_instance);

/// Instances are named after the last part of the address, without its extension.
void RegisterTemplate(std::string a_address, std::function<void(SceneObject&)> a_build);

/// Reads the index of the baked art, unless that has been done. Throws when it is wrong.
void ReadIndex();

}  // namespace Assets
