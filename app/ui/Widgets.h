#pragma once

#include <string>
#include <string_view>

#include "app/ui/Spot.h"
#include "app/ui/Theme.h"
#include "platform/Assets.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Layout.h"
#include "platform/ScrollView.h"
#include "platform/Slider.h"

/// The parts that screens are built of. Each function adds one named child to a parent, and gives back what a screen's
/// component would want to hold. Nothing here takes the pointer unless it says so.
namespace Nerin::Ui {

// Containers

/// Covers the window. a_order is one of Theme::Order; it may stand inside another canvas, to be drawn above it.
SceneObject& ScreenCanvas(SceneObject& a_parent, std::string a_name, int a_order);
/// Fills the part of a screen-sized parent that no notch cuts into.
SceneObject& SafeArea(SceneObject& a_parent);
/// An empty rectangle.
SceneObject& Group(SceneObject& a_parent, std::string a_name, const Spot& a_spot = Fill());
/// These line up their active children, each at its own size. a_alignment is an Anchor.
SceneObject& Row(SceneObject& a_parent, std::string a_name, const Spot& a_spot, float a_gap = Theme::kSmallGap,
                 Vec2 a_alignment = Anchor::kCenter);
SceneObject& Column(SceneObject& a_parent, std::string a_name, const Spot& a_spot, float a_gap = Theme::kSmallGap,
                    Vec2 a_alignment = Anchor::kCenter);
/// Add the items to its m_content, whose Layout is a row or a column that grows with them; call Grid on it for tiles.
/// It takes the pointer.
ScrollView& ScrollList(SceneObject& a_parent, std::string a_name, const Spot& a_spot, EScrollAxis a_axis,
                       float a_gap = Theme::kSmallGap);

// Surfaces. A radius of half the height makes a pill.

/// A plain rounded rectangle.
Image& Plate(SceneObject& a_parent, std::string a_name, const Spot& a_spot, Color a_color,
             float a_radius = Theme::kCardRadius);
/// Only the line round one.
Image& Outline(SceneObject& a_parent, std::string a_name, const Spot& a_spot, Color a_color,
               float a_radius = Theme::kCardRadius);
/// A plate with a rim: a tile or a row on a panel, or with Theme::kGlass a bar over the map.
SceneObject& Card(SceneObject& a_parent, std::string a_name, const Spot& a_spot, Color a_color = Theme::kCard,
                  float a_radius = Theme::kCardRadius);
/// A lit panel that casts a shadow, as a popup's window is. It takes the pointer.
SceneObject& Window(SceneObject& a_parent, std::string a_name, const Spot& a_spot,
                    float a_radius = Theme::kPanelRadius);

// Pictures

/// Keeps the sprite's proportions. With an empty address it is blank until it is given a sprite.
Image& Picture(SceneObject& a_parent, std::string a_name, std::string_view a_address, const Spot& a_spot,
               Color a_tint = Color::White());
/// A ball as wide as the spot, with that animation on a child for its face. Whatever else it wears is a picture that
/// fills it, drawn AroundPivot. With an empty address only the face shows until the image is given a body.
Image& Character(SceneObject& a_parent, std::string a_name, const Spot& a_spot, std::string_view a_body,
                 std::string_view a_face);
/// A soft light with slowly turning rays, to stand behind a prize.
SceneObject& Halo(SceneObject& a_parent, const Spot& a_spot, Color a_color);
/// A pulsing "!" on the parent's top right corner, which asks for a look.
SceneObject& Marker(SceneObject& a_parent);

// Texts. They are centred, wrap at their width and shrink to fit; Label has the means to change that.

/// For a text that code writes, or that is the same in every language.
Label& Text(SceneObject& a_parent, std::string a_name, std::string a_text, const Spot& a_spot,
            float a_size = Theme::kBodySize, Color a_color = Theme::kText);
/// Shows the text of that id in the player's language.
Label& Translated(SceneObject& a_parent, std::string a_name, std::string_view a_sid, const Spot& a_spot,
                  float a_size = Theme::kBodySize, Color a_color = Theme::kText);
/// An icon and a number, centred together whatever the number's length. The label's parent is the row.
Label& Amount(SceneObject& a_parent, std::string a_name, const Spot& a_spot, float a_size = Theme::kButtonSize,
              std::string_view a_icon = "Icons[Coin]", Color a_color = Theme::kGold);
/// A stroke across the spot, for a price that an ad can be watched in place of. It is thin, so that a player who is
/// saving up can still read the price.
Image& Strike(SceneObject& a_parent, const Spot& a_spot = Fill());

/// A pill that fills from the left, from 0 to 1.
Slider& ProgressBar(SceneObject& a_parent, std::string a_name, const Spot& a_spot, Color a_color = Theme::kMint);

}  // namespace Nerin::Ui
