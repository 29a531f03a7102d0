/*
 * Builds sprite addresses from atlas names and country codes, loads sprites into images and
 * renderers, and does small sums, date texts and geometry. The four RefreshSprite overloads meet
 * in LoadInto, and both centres in Mean. Nothing is kept between calls, but a trophy's address
 * also depends on the mode being played.
 */
#include "game/flow/NerinExtra.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/flow/Constants.h"
#include "game/flow/GameInstance.h"
#include "game/skymap/Sector.h"
#include "platform/Assets.h"
#include "platform/Image.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tween.h"
#include "toolkit/core/ExtensionMethods.h"
#include "toolkit/core/Persistence.h"

namespace Nerin {

Orlix::BigNum Soft(BigInt a_amount) {
    return {Constants::Inventory::UID_SOFT, std::move(a_amount)};
}

namespace NerinExtra {
namespace {

constexpr float kPunch = 0.2f;
constexpr float kPunchSeconds = 0.5f;

/// A vector shorter than this has no direction.
constexpr float kShortestDirection = 1e-15f;

// The address is taken by value so that the coroutine's frame owns it: a reference to a caller's
// temporary would dangle once the load suspends.
template <class Holder>
TaskOf<SpriteRef> LoadInto(Holder& a_holder, std::string a_address) {
    // No address means no load: the answer is null and the sprite on show stays.
    if (a_address.empty())
        co_return nullptr;

    const SpriteRef sprite = co_await Assets::LoadSprite(a_holder, std::move(a_address));
    if (sprite)
        a_holder.SetSprite(sprite);
    co_return sprite;
}

template <class Items, class PositionOf>
Vec3 Mean(const Items& a_items, PositionOf a_positionOf) {
    Vec3 sum(0);
    for (const auto& item : a_items)
        sum += a_positionOf(*item);
    // With an empty list this would be 0 / 0, and the centre would be NaN.
    return sum / static_cast<float>(a_items.size());
}

}  // namespace

std::string GetBigNumWithPrefix(std::string_view a_digits) {
    return Orlix::GetBigNumWithPrefix(a_digits, /*a_useSpace=*/true);
}

BigInt Pow(int a_base, int a_exponent) {
    // So Pow(10, -2) is 10, not a fraction, which a BigInt could not hold.
    return a_exponent < 0 ? BigInt(a_base) : BigInt::Pow(a_base, a_exponent);
}

BigInt Factorial(int a_n) {
    BigInt product = 1;
    // Factorial(4) is 4 * 3 * 2 = 24. For 1, 0 and negative numbers the loop never runs and the
    // product stays 1.
    for (int factor = a_n; factor > 1; --factor)
        product *= factor;
    return product;
}

int Fibonacci(int a_n) {
    int previous = 1, current = 1;
    // The sum is worked out before the exchange, so previous receives the old current. For 5 the
    // pair goes (1, 1), (1, 2), (2, 3), (3, 5). A 32-bit int holds the results up to n = 46.
    for (int n = 3; n <= a_n; ++n)
        previous = std::exchange(current, current + previous);
    return current;
}

EGameMode GetNonEventMode(std::span<const EGameMode> a_modes) {
    // Searches from the back: EUROPE, ASIA, EVENT_MARS gives ASIA. NONE is no event mode either,
    // so a NONE at the end of the list is itself the answer.
    const auto found = std::find_if_not(a_modes.rbegin(), a_modes.rend(), IsEventMode);
    return found == a_modes.rend() ? EGameMode::NONE : *found;
}

DateTime ParseDateTime(std::string_view a_text) {
    return DateTime::ParseExact(a_text, Orlix::Persistence::DTFormatSec).value_or(DateTime::MinValue());
}

// Uses the same format as ParseDateTime, so the two can be paired. The format stops at seconds, so
// a time that goes through text and back loses its fraction.
std::string DateTimeToString(DateTime a_time) {
    return a_time.Format(Orlix::Persistence::DTFormatSec);
}

std::string SpriteAddress(std::string_view a_atlas, std::string_view a_spriteId) {
    return fmt::format("{}[{}]", a_atlas, a_spriteId);
}

std::string BodyAddress(std::string_view a_countryCode) {
    // "BR-2" is cut to "BR". Without a dash, find gives npos and substr keeps the whole code.
    return SpriteAddress(Constants::Paths::PomkinsBodies, a_countryCode.substr(0, a_countryCode.find('-')));
}

std::string HatAddress(std::string_view a_countryCode) {
    return SpriteAddress(Constants::Paths::PomkinsHats, fmt::format("{}_LVL1", a_countryCode));
}

std::string HandheldAddress(std::string_view a_countryCode) {
    return SpriteAddress(Constants::Paths::PomkinsHandhelds, fmt::format("{}_LVL2", a_countryCode));
}

std::string TrophyAddress(std::string_view a_countryCode) {
    // The atlas name ends in the mode's name, such as "_ASIA", so an address made before a map
    // switch still points to the old map's trophies.
    return SpriteAddress(fmt::format("{}_{}", Constants::Paths::Tropheys, GameInstance::GetCurrentGameMode()),
                         a_countryCode);
}

TaskOf<SpriteRef> RefreshSprite(Image& a_image, std::string a_address) {
    return LoadInto(a_image, std::move(a_address));
}

TaskOf<SpriteRef> RefreshSprite(Image& a_image, std::string_view a_atlas, std::string_view a_spriteId) {
    return LoadInto(a_image, SpriteAddress(a_atlas, a_spriteId));
}

TaskOf<SpriteRef> RefreshSprite(SpriteRenderer& a_renderer, std::string a_address) {
    return LoadInto(a_renderer, std::move(a_address));
}

TaskOf<SpriteRef> RefreshSprite(SpriteRenderer& a_renderer, std::string_view a_atlas, std::string_view a_spriteId) {
    return LoadInto(a_renderer, SpriteAddress(a_atlas, a_spriteId));
}

void DoDefaultPunchScale(SceneObject& a_object, float a_startScale, float a_delay, Callback<> a_onStart,
                         Callback<> a_onEnd) {
    // The order matters: a running punch is stopped first, and the scale it left half-way is then
    // reset, so repeated calls do not add up.
    KillTweens(a_object);
    a_object.SetLocalScale(a_startScale);
    // The punch is relative to the start scale: an object at scale 2 gets a punch of 0.4.
    TweenPunchScale(a_object, Vec3(kPunch * a_startScale), kPunchSeconds, 1, 1)
        .SetEase(EEase::IN_OUT_SINE)
        .SetDelay(a_delay)
        .OnStart(std::move(a_onStart))
        .OnComplete(std::move(a_onEnd));
}

Vec3 GetAngleOn2D(Vec3 a_from, Vec3 a_to) {
    const Vec2 direction = a_to - a_from;
    const float length = glm::length(direction);
    // Two points that coincide would otherwise lead to a division by zero. Only x and y count, so
    // points that differ in z alone also give no rotation.
    if (length < kShortestDirection)
        return Vec3(0);

    // The arc cosine is worked out in double precision and then rounded, as a float one can differ in the last digit.
    const double cosine = std::clamp(-direction.y / length, -1.f, 1.f);
    const float degrees = static_cast<float>(std::acos(cosine)) * kDegreesPerRadian;
    // The arc cosine only covers 0 to 180, so the side comes from x: a target to the right gives
    // 90, one to the left -90, one straight above 180.
    return {0, 0, direction.x >= 0 ? degrees : -degrees};
}

Vec3 GetLocalCenter(const std::vector<Ref<SceneObject>>& a_objects) {
    return Mean(a_objects, [](const SceneObject& a_object) { return a_object.LocalPosition(); });
}

Vec3 GetCenter(const std::vector<Ref<Sector>>& a_sectors) {
    return Mean(a_sectors, [](const Sector& a_sector) { return a_sector.Object().Position(); });
}

}  // namespace NerinExtra
}  // namespace Nerin
