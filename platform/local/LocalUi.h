#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/PerApp.h"
#include "platform/local/LocalServices.h"

/// What the local services' screens are built of. They stand in for a vendor's, so they lie below the game's own
/// widgets and cannot use them. Lengths are canvas units, and nothing takes the pointer unless it says so.
namespace LocalUi {

inline constexpr Color kPanel = Color::Hex(0x1d2458);
inline constexpr Color kRim = Color::Hex(0x8f9dff, 0.35f);
inline constexpr Color kSheen = Color::Hex(0x6f6cf0, 0.2f);
inline constexpr Color kText = Color::Hex(0xf5f7ff);
inline constexpr Color kMutedText = Color::Hex(0xb6bff2);
inline constexpr Color kMint = Color::Hex(0x52ecb8);
inline constexpr Color kInkOnMint = Color::Hex(0x06302b);
inline constexpr Color kIndigo = Color::Hex(0x4550b4);
inline constexpr Color kViolet = Color::Hex(0x7a3de0);

/// The corner radius that the sliced sprites are drawn with.
inline constexpr float kSpriteRadius = 48;

/// Sorting orders, all above the game's.
enum class ELayer { BANNER = 1000, FORM, CARD };

inline PerApp<TextLookup> s_textLookup;

/// Makes a screen canvas that outlasts scene loads.
SceneObject& OpenCanvas(std::string a_name, ELayer a_layer, const std::function<void(SceneObject&)>& a_build);

/// An empty rectangle, whose middle lies at that offset from one point of the parent.
SceneObject& Box(SceneObject& a_parent, std::string a_name, Vec2 a_offset, Vec2 a_size,
                 Vec2 a_anchor = Anchor::kCenter);
/// An empty rectangle that fills the parent but for the margin.
SceneObject& Cover(SceneObject& a_parent, std::string a_name, float a_margin = 0);

// These fill the box that they are given.

Image& Picture(SceneObject& a_box, std::string_view a_address, Color a_tint = Color::White());
/// A rounded rectangle with a thin rim.
Image& Plate(SceneObject& a_box, Color a_color, float a_radius);
/// The night sky, which takes the pointer.
void Sky(SceneObject& a_box);
/// The text of that id, in the player's language as soon as that is known.
Label& Text(SceneObject& a_box, std::string a_sid, float a_size, Color a_color = kText);
/// Makes a button of a box that shows an image. It shrinks while it is pressed.
Button& Clickable(SceneObject& a_box);
Button& TextButton(SceneObject& a_box, std::string a_sid, Color a_color, Color a_ink);

/// One of the game's characters, gently floating. a_diameter is that of its body.
Image& Character(SceneObject& a_parent, std::string_view a_name, Vec2 a_position, float a_diameter);

}  // namespace LocalUi
