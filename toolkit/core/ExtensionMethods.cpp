/*
 * Helpers for scene objects, sprites, texts, screen positions and random draws. They hold no state
 * of their own, so what they return depends on the arguments and on the platform services they
 * ask, such as the current view or the random source. Integer results that could overflow go
 * through the saturating functions or 64-bit arithmetic.
 */
#include "toolkit/core/ExtensionMethods.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/Assets.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Image.h"
#include "toolkit/core/Saturating.h"
#include "toolkit/data/PoolObject.h"
#include "toolkit/data/TheObjectPool.h"

namespace Orlix {
inline namespace ExtensionMethods {

void CustomDestroy(const Ref<SceneObject>& a_object) {
    if (!a_object)
        return;
    // The component alone is not enough: without both an id of at least 0 and a tag, the object
    // takes the ordinary path.
    const PoolObject* pooled = a_object->Get<PoolObject>();
    if (pooled && pooled->poolId >= 0 && !pooled->poolTag.empty())
        PoolDestroy(a_object);
    else
        ADestroy(a_object);
}

SceneObject* GetTransformInChildByName(SceneObject* a_object, std::string_view a_parentId) {
    if (!a_object)
        return nullptr;
    for (SceneObject* child : a_object->Children()) {
        if (child->Name() == a_parentId)
            return child;
    }
    // A result that is not null therefore does not prove that a child matched; compare it with
    // a_object to tell.
    return a_object;
}

SceneObject* FindTransformByName(SceneObject* a_object, std::string_view a_name) {
    if (!a_object || a_name.empty())
        return nullptr;
    if (a_object->Name() == a_name)
        return a_object;
    // Each child's whole subtree is searched before its next sibling, so a deep match under the
    // first child wins over the second child itself.
    for (SceneObject* child : a_object->Children()) {
        if (SceneObject* found = FindTransformByName(child, a_name))
            return found;
    }
    return nullptr;
}

Tween DODefaultPunchScale(const Ref<SceneObject>& a_object, float a_punchScaleCoef, float a_dur) {
    return TweenPunchScale(a_object, Vec3(a_punchScaleCoef), a_dur, /*a_vibrato=*/1, /*a_elasticity=*/1);
}

// The parameters are taken by value because the coroutine goes on after the caller's arguments may
// have gone.
Task LoadSpriteAsync(Ref<Image> a_image, std::string a_address) {
    if (!a_image)
        co_return;
    if (const SpriteRef sprite = co_await Assets::LoadSprite(*a_image, a_address))
        a_image->SetSprite(sprite);
}

Routine LoadSprite(Image& a_image, std::string a_uid) {
    if (const SpriteRef sprite = co_await Assets::LoadSprite(a_image, a_uid))
        a_image.SetSprite(sprite);
}

std::string ToPercent(float a_value, bool a_bAddSymbol) {
    // Flooring goes towards minus infinity, so -0.256 gives "-26". NaN gives "0", and huge values
    // stop at the limits of an int.
    return fmt::format("{}{}", FloorToInt(a_value * 100.f), a_bAddSymbol ? "%" : "");
}

std::string RemoveNewLinesAndSpaces(std::string a_text) {
    std::erase_if(a_text, [](char a_letter) { return a_letter == '\n' || a_letter == '\r' || a_letter == ' '; });
    return a_text;
}

std::string GetBigNumWithPrefix(std::string_view a_bigNumString, bool a_useSpace) {
    constexpr std::string_view kSuffixes[] = {"",   "K",  "M",  "B",  "T",  "AA", "AB", "AC", "AD", "AE", "AF", "AG",
                                              "AH", "AI", "AJ", "AK", "AL", "AM", "AN", "AO", "AP", "AQ", "AR"};
    if (a_bigNumString.empty())
        return "-1";
    // The sign must come off before digits are counted, or "-123" would pass for four digits and
    // give "-.12K".
    if (a_bigNumString.size() > 1 && a_bigNumString.front() == '-')
        return "-" + GetBigNumWithPrefix(a_bigNumString.substr(1), a_useSpace);

    // Counts the full groups of three digits behind the leading one to three. "12345" has
    // magnitude 1 and head 2, which gives "12.3K". Decimals are cut, not rounded, and only
    // four-digit numbers get two: "1999" gives "1.99K".
    const size_t magnitude = (a_bigNumString.size() - 1) / 3;
    const size_t head = a_bigNumString.size() - 3 * magnitude;
    std::string text(a_bigNumString.substr(0, head));
    if (magnitude > 0)
        text += fmt::format(".{}", a_bigNumString.substr(head, a_bigNumString.size() == 4 ? 2 : 1));
    if (a_useSpace)
        text += ' ';
    // The table reaches magnitude 22, which is 69 digits; longer numbers get the fallback.
    return text += magnitude < std::size(kSuffixes) ? kSuffixes[magnitude] : " o_O";
}

bool IsOnScreen(const Camera& a_cam, Vec3 a_worldPos, float a_widthOffset, float a_heightOffset) {
    const View view = a_cam.GetView();
    const Vec2 point = view.WorldToScreen(a_worldPos);
    return -a_widthOffset < point.x && point.x < view.screen.x + a_widthOffset && -a_heightOffset < point.y &&
           point.y < view.screen.y + a_heightOffset;
}

Vec2 WorldToCanvasCoords(Vec3 a_pos, Vec2 a_canvasSize) {
    const View view = View::Current();
    // The division gives a share of the screen, and subtracting a half moves the origin to the
    // centre. On a canvas 800 wide, a point three quarters across gives x = 200.
    return a_canvasSize * (view.WorldToScreen(a_pos) / view.screen - 0.5f);
}

Vec2 Rotated(Vec2 a_vec, float a_degrees) {
    const float cos = std::cos(a_degrees * kRadiansPerDegree);
    const float sin = std::sin(a_degrees * kRadiansPerDegree);
    return {a_vec.x * cos - a_vec.y * sin, a_vec.x * sin + a_vec.y * cos};
}

float Angle(Vec2 a_vec) {
    // Passing x first measures from the y axis instead of the x axis. A negative x gives a
    // negative angle, which the added turn brings into range: (-1, 0) gives -90, then 270.
    return std::atan2(a_vec.x, a_vec.y) * kDegreesPerRadian + (a_vec.x < 0 ? 360.f : 0.f);
}

Vec2 RandomPointInsideCollider(const Collider& a_collider) {
    const Rect bounds = a_collider.Bounds();
    return {Random::Float(bounds.min.x, bounds.max.x), Random::Float(bounds.min.y, bounds.max.y)};
}

Vec3 NearInCircleRaidus(Vec3 a_point, float a_radius) {
    // The offset lies in the xy plane, so z is unchanged.
    return a_point + Vec3(Random::InUnitCircle() * a_radius, 0);
}

std::vector<int> RndNums(int a_min, int a_max, int a_amount) {
    constexpr int kMostDraws = 100;
    // Widened first, as the span between two ints may not fit in an int.
    const int64_t choices = int64_t{a_max} - a_min;
    std::vector<int> numbers;
    if (choices <= 0 || a_amount > choices)
        return numbers;

    // Random draws could run out before finding every number, so a request for the whole range is
    // filled directly, in ascending order: 2, 5 and 3 give 2, 3, 4. The loop below then has
    // nothing to do.
    if (a_amount == choices) {
        numbers.resize(a_amount);
        std::iota(numbers.begin(), numbers.end(), a_min);
    }
    // A repeated number is dropped but still uses up a draw, which keeps the loop finite.
    for (int draw = 0; draw < kMostDraws && std::ssize(numbers) < a_amount; ++draw) {
        const int number = Random::Int(a_min, a_max);
        if (std::find(numbers.begin(), numbers.end(), number) == numbers.end())
            numbers.push_back(number);
    }
    return numbers;
}

int RandomNear(int a_value, int a_delta) {
    // The floors of 1 and 2 keep the range from being empty for small values: 0 with a delta of 1
    // draws from 1 up to 2. Saturating keeps the bounds from wrapping round near the limits of an
    // int.
    return Random::Int(std::max(1, SaturatingSubtract(a_value, a_delta)), std::max(2, SaturatingAdd(a_value, a_delta)));
}

}  // namespace ExtensionMethods
}  // namespace Orlix
