/*
 * Two small helpers for the builders of map templates: one attaches a sprite renderer, the other
 * adds a scaled child. Both return what they made, so that the caller can go on setting it up.
 */
#include "app/map/MapLook.h"

#include "platform/Assets.h"

namespace Nerin::MapLook {

SpriteRenderer& AddSprite(SceneObject& a_object, std::string_view a_address, EOrder a_order, Color a_color,
                          EBlend a_blend) {
    auto& renderer = a_object.Add<SpriteRenderer>();
    // An empty address is never looked up, and the renderer keeps its initial sprite.
    if (!a_address.empty())
        renderer.m_sprite = Assets::GetSprite(a_address);
    renderer.m_sortingOrder = a_order;
    renderer.m_color = a_color;
    renderer.m_blend = a_blend;
    return renderer;
}

SceneObject& AddScaled(SceneObject& a_parent, std::string a_name, float a_scale) {
    SceneObject& child = a_parent.AddChild(std::move(a_name));
    child.SetLocalScale(a_scale);
    return child;
}

}  // namespace Nerin::MapLook
