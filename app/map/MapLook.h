#pragma once

#include <string>
#include <string_view>

#include "platform/SpriteRenderer.h"

/// What the templates of everything on the map share.
namespace Nerin::MapLook {

/// World units to one of a map's own, for every map: the content check refuses a map file with another "scale". What
/// becomes a child of a country is sized for it.
inline constexpr float kMapScale = 0.03f;
/// World units to one canvas unit at the closest zoom, where a tag is then as large as it would be on a screen.
inline constexpr float kCanvasUnit = 1.f / 960;

/// Sorting orders, from the back to the front. All lie behind the screens, and no tag but the drag's covers a star.
enum EOrder {
    SKY = -10,
    COUNTRY = 0,
    OBSTACLE,
    LOCK,
    LINK,
    BEAM,
    DOTTED_LINE,
    CART,
    PRICE_TAG,
    STAR_BODY,
    STAR_FACE,
    STAR_HAT,
    STAR_ITEM,
    COIN,
    CAMERA_EFFECT,
    COST_TAG,
    POPUP,
    TAP_RIPPLE,
    HAND,
};

/// Has the object show that sprite. With an empty address it shows nothing until it is given one.
SpriteRenderer& AddSprite(SceneObject& a_object, std::string_view a_address, EOrder a_order,
                          Color a_color = Color::White(), EBlend a_blend = EBlend::NORMAL);

/// A child at that scale.
SceneObject& AddScaled(SceneObject& a_parent, std::string a_name, float a_scale);

}  // namespace Nerin::MapLook
