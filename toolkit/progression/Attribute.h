#pragma once

#include <vector>

#include "platform/Describe.h"

namespace Orlix {

enum class EModifierType { NONE, ADD, MULTIPLY, SET };
NAMED_ENUM(EModifierType, NONE, ADD, MULTIPLY, SET)

/// A set of bits. Only CLAMP changes how a modifier is applied; the rest are the game's to read.
enum class EPayloadFlags {
    NONE = 0,
    CLAMP = 1,
    CRIT = 2,
    FIRE = 4,
    ICE = 8,
    TBA = 16,
    TBA_2 = 32,
    TBA_3 = 64,
    TBA_4 = 128
};
NAMED_ENUM(EPayloadFlags, NONE, CLAMP, CRIT, FIRE, ICE, TBA, TBA_2, TBA_3, TBA_4)

constexpr EPayloadFlags operator|(EPayloadFlags a_left, EPayloadFlags a_right) {
    return static_cast<EPayloadFlags>(static_cast<int>(a_left) | static_cast<int>(a_right));
}

constexpr bool HasFlag(EPayloadFlags a_flags, EPayloadFlags a_flag) {
    return (a_flags | a_flag) == a_flags;
}

/// A change to one attribute. The default one is "the empty modifier", which does nothing.
struct AttributeModifier {
    static constexpr int kUnusable = -1;

    /// The id of the attribute that it changes.
    int attribute = 0;
    EModifierType type = EModifierType::NONE;
    float value = 0;
    EPayloadFlags flags = EPayloadFlags::NONE;

    bool operator==(const AttributeModifier&) const = default;

    JSON_RECORD(AttributeModifier, attribute, type, value, flags)
};

namespace AttributeModifiersStatics {

bool IsValid(const AttributeModifier& a_mf);
bool ClampAttribute(const AttributeModifier& a_mf);
bool Crit(const AttributeModifier& a_mf);

/// Two additions add, and any other pair multiplies; the first gives the type. The result is empty when either is
/// invalid or a SET, or when they change different attributes.
AttributeModifier Combine(const AttributeModifier& a_one, const AttributeModifier& a_two);
AttributeModifier Combined(AttributeModifier a_original, const std::vector<AttributeModifier>& a_combineWith);
/// The modifier that undoes it. One that cannot be undone is logged and comes back unchanged.
AttributeModifier Revert(AttributeModifier a_original);

}  // namespace AttributeModifiersStatics

/// A number of a unit, such as its health, within a range.
struct Attribute {
    /// 0 is no attribute.
    int id = 0;
    float minValue = 0, maxValue = 0, currentValue = 0;

    bool IsValid() const { return id != 0; }
    /// With CLAMP the value stays within the range; without it the range widens to hold the value.
    /// A refusal is logged and changes nothing.
    bool ApplyAttributeMF(const AttributeModifier& a_modifier);

    bool operator==(const Attribute&) const = default;

    JSON_RECORD(Attribute, id, minValue, maxValue, currentValue)
};

}  // namespace Orlix
