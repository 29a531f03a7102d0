#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Task.h"
#include "platform/Tween.h"

class Camera;
class Collider;
class Image;

/// Small functions on objects, lists, texts and vectors. The namespace is inline: `Orlix::GetSafe` will do.
namespace Orlix {
inline namespace ExtensionMethods {

// Objects

/// Use this instead of destroying: a pooled object goes back to its pool, and one made by address is released.
/// Does nothing for an object that is missing or gone.
void CustomDestroy(const Ref<SceneObject>& a_object);

/// The first direct child of that name, or else the object itself.
SceneObject* GetTransformInChildByName(SceneObject* a_object, std::string_view a_parentId);
/// The object itself or its first descendant of that name, depth first; null when there is none.
SceneObject* FindTransformByName(SceneObject* a_object, std::string_view a_name);

template <class T>
T* FindTransformByNameAndGetComponent(SceneObject* a_object, std::string_view a_name) {
    SceneObject* found = FindTransformByName(a_object, a_name);
    return found ? found->Get<T>() : nullptr;
}

Tween DODefaultPunchScale(const Ref<SceneObject>& a_object, float a_punchScaleCoef, float a_dur);

/// Gives the image the sprite once it has loaded. A failed load leaves the image as it is.
Task LoadSpriteAsync(Ref<Image> a_image, std::string a_address);
/// The same as a routine, which also ends when the image's object is deactivated.
Routine LoadSprite(Image& a_image, std::string a_uid);

// Lists

/// The element, or the type's empty value for an index outside the list.
template <class List>
typename List::value_type GetSafe(const List& a_list, int a_index) {
    using Element = typename List::value_type;
    return a_index >= 0 && a_index < std::ssize(a_list) ? Element(a_list[a_index]) : Element();
}

/// A uniformly drawn element, or the type's empty value for an empty list.
template <class List>
typename List::value_type Random(const List& a_list) {
    return GetSafe(a_list, Random::Int(0, static_cast<int>(a_list.size())));
}

template <class List>
bool IsNullOrEmpty(const List* a_list) {
    return !a_list || a_list->empty();
}

/// For a list of shared objects, where copying the list alone would share them. Missing elements stay missing.
template <class T>
std::vector<std::shared_ptr<T>> CopyList(std::vector<std::shared_ptr<T>> a_src) {
    for (auto& element : a_src) {
        if (element)
            element = std::make_shared<T>(*element);
    }
    return a_src;
}

// Texts

inline bool NotNulAndEmpty(std::string_view a_text) {
    return !a_text.empty();
}

/// Rounded down: 0.256 gives "25", or "25%".
std::string ToPercent(float a_value, bool a_bAddSymbol);
std::string RemoveNewLinesAndSpaces(std::string a_text);
/// The short form of a string of digits: "1234" gives "1.23K", and "-1234" gives "-1.23K". An empty one gives "-1".
std::string GetBigNumWithPrefix(std::string_view a_bigNumString, bool a_useSpace);

// Space

/// Whether the point lies strictly inside the screen, widened by that many pixels on each side.
bool IsOnScreen(const Camera& a_cam, Vec3 a_worldPos, float a_widthOffset = 0, float a_heightOffset = 0);
/// Where the point shows on a screen-filling canvas of that size, from its centre.
Vec2 WorldToCanvasCoords(Vec3 a_pos, Vec2 a_canvasSize);
/// Counter-clockwise.
Vec2 Rotated(Vec2 a_vec, float a_degrees);
/// Clockwise from the y axis, from 0 to 360.
float Angle(Vec2 a_vec);

// Chance

/// Anywhere within the upright box around the collider.
Vec2 RandomPointInsideCollider(const Collider& a_collider);
Vec3 NearInCircleRaidus(Vec3 a_point, float a_radius);
/// Distinct numbers from a_min up to but not including a_max. Gives up after 100 draws, so there may be fewer than
/// asked for; there are none when the range is too small.
std::vector<int> RndNums(int a_min, int a_max, int a_amount);
/// Within a_delta of the value, and at least 1.
int RandomNear(int a_value, int a_delta);

}  // namespace ExtensionMethods
}  // namespace Orlix
