#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/flow/GameMode.h"
#include "platform/BigInt.h"
#include "platform/DateTime.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Sprite.h"
#include "platform/Task.h"
#include "toolkit/data/BigNum.h"

class Image;
class SceneObject;
class SpriteRenderer;

namespace Nerin {

class Sector;

/// That much of the soft currency.
Orlix::BigNum Soft(BigInt a_amount);

/// Small functions that the whole game shares.
namespace NerinExtra {

/// The short text of an amount's decimal digits, cut and not rounded: "7 ", "1.23 K", "123.4 K", "1.2 M", "-1.2 M".
/// The toolkit's text, with the space.
std::string GetBigNumWithPrefix(std::string_view a_digits);

/// A negative exponent gives the base.
BigInt Pow(int a_base, int a_exponent);
BigInt Factorial(int a_n);
/// 1, 1, 2, 3, 5 for 1 to 5, and 1 below that.
int Fibonacci(int a_n);

/// The last that is not an event map, or NONE.
EGameMode GetNonEventMode(std::span<const EGameMode> a_modes);

/// The text is "MM/dd/yyyy HH:mm:ss". Any other parses as the minimum.
DateTime ParseDateTime(std::string_view a_text);
std::string DateTimeToString(DateTime a_time);

/// "Atlas[id]".
std::string SpriteAddress(std::string_view a_atlas, std::string_view a_spriteId);

// The addresses of a country's character. The parts of a split country ("BR", "BR-2") share a body.
std::string BodyAddress(std::string_view a_countryCode);
std::string HatAddress(std::string_view a_countryCode);
std::string HandheldAddress(std::string_view a_countryCode);
/// In the mode being played.
std::string TrophyAddress(std::string_view a_countryCode);

// These load a sprite and show it, which releases the one shown before. When none arrives, nothing changes.
TaskOf<SpriteRef> RefreshSprite(Image& a_image, std::string a_address);
TaskOf<SpriteRef> RefreshSprite(Image& a_image, std::string_view a_atlas, std::string_view a_spriteId);
TaskOf<SpriteRef> RefreshSprite(SpriteRenderer& a_renderer, std::string a_address);
TaskOf<SpriteRef> RefreshSprite(SpriteRenderer& a_renderer, std::string_view a_atlas, std::string_view a_spriteId);

/// Ends the object's tweens, resets its scale, and lets it swell by a fifth and settle again.
void DoDefaultPunchScale(SceneObject& a_object, float a_startScale = 1, float a_delay = 0, Callback<> a_onStart = {},
                         Callback<> a_onEnd = {});

/// The rotation, in degrees about z, that turns "down" to point from one to the other.
Vec3 GetAngleOn2D(Vec3 a_from, Vec3 a_to);

// Means of local and of world positions. The list must not be empty.
Vec3 GetLocalCenter(const std::vector<Ref<SceneObject>>& a_objects);
Vec3 GetCenter(const std::vector<Ref<Sector>>& a_sectors);

inline Vec2 ToVector2(Vec3 a_vector) {
    return {a_vector.x, a_vector.y};
}
inline Vec3 ToVector3(Vec2 a_vector) {
    return {a_vector, 0};
}

}  // namespace NerinExtra
}  // namespace Nerin
