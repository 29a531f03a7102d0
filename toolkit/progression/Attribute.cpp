/*
 * Holds the arithmetic of attribute changes. The free functions check, merge and invert modifiers
 * without touching an attribute, and ApplyAttributeMF is where a modifier changes a value and
 * perhaps its range. Invalid input yields an empty modifier or a refusal, not an exception.
 */
#include "toolkit/progression/Attribute.h"

#include <algorithm>

#include "platform/Log.h"

namespace Orlix {

namespace AttributeModifiersStatics {

// Attribute id 0 passes this test; only -1 is ruled out.
bool IsValid(const AttributeModifier& a_mf) {
    return a_mf.type != EModifierType::NONE && a_mf.attribute != AttributeModifier::kUnusable;
}

bool ClampAttribute(const AttributeModifier& a_mf) {
    return HasFlag(a_mf.flags, EPayloadFlags::CLAMP);
}

bool Crit(const AttributeModifier& a_mf) {
    return HasFlag(a_mf.flags, EPayloadFlags::CRIT);
}

AttributeModifier Combine(const AttributeModifier& a_one, const AttributeModifier& a_two) {
    if (!IsValid(a_one) || !IsValid(a_two) || a_one.attribute != a_two.attribute)
        return {};
    if (a_one.type == EModifierType::SET || a_two.type == EModifierType::SET) {
        Log::Error("Don't allow to combine SET type Attribute Modifiers!");
        return {};
    }
    const bool bBothAdd = a_one.type == EModifierType::ADD && a_two.type == EModifierType::ADD;
    // ADD 5 with ADD 3 gives ADD 8, and ADD 5 with MULTIPLY 2 gives ADD 10. The flags of both are
    // kept.
    const float value = bBothAdd ? a_one.value + a_two.value : a_one.value * a_two.value;
    return {a_one.attribute, a_one.type, value, a_one.flags | a_two.flags};
}

AttributeModifier Combined(AttributeModifier a_original, const std::vector<AttributeModifier>& a_combineWith) {
    if (IsValid(a_original)) {
        // Folds from left to right. Once a pair cannot be combined the result is empty, and it
        // stays empty because Combine rejects an invalid operand.
        for (const AttributeModifier& next : a_combineWith)
            a_original = Combine(a_original, next);
    }
    return a_original;
}

AttributeModifier Revert(AttributeModifier a_original) {
    if (!IsValid(a_original))
        return a_original;

    // ADD 5 becomes ADD -5, and MULTIPLY 4 becomes MULTIPLY 0.25. A factor of 0 has no inverse.
    if (a_original.type == EModifierType::ADD)
        a_original.value = -a_original.value;
    else if (a_original.type != EModifierType::MULTIPLY)
        Log::Error("Unable to generate Revert for AttributeModifier type: {}", EnumName(a_original.type));
    else if (a_original.value == 0)
        Log::Error("Multiply value is 0!");
    else
        a_original.value = 1 / a_original.value;
    return a_original;
}

}  // namespace AttributeModifiersStatics

bool Attribute::ApplyAttributeMF(const AttributeModifier& a_modifier) {
    const bool bValid = AttributeModifiersStatics::IsValid(a_modifier);
    if (bValid && a_modifier.attribute != id)
        Log::Error("Trying to apply wrong modifier to the attribute!  MF: {}  ATTRIB: {} ", a_modifier.attribute, id);
    // The name test catches a type that was cast from a number and matches no enumerator.
    if (!bValid || a_modifier.attribute != id || EnumName(a_modifier.type).empty()) {
        Log::Error("ApplyAttributeMF -> Bad Parameters!");
        return false;
    }
    // Refused before the value is touched, since Revert could not undo it.
    if (a_modifier.type == EModifierType::MULTIPLY && a_modifier.value == 0) {
        Log::Error("Multiply attribute bu 0 is not allowed yet:)");
        return false;
    }

    if (a_modifier.type == EModifierType::ADD)
        currentValue += a_modifier.value;
    else if (a_modifier.type == EModifierType::MULTIPLY)
        currentValue *= a_modifier.value;
    else
        currentValue = a_modifier.value;

    // With a range of 0 to 100 and a value of 90, ADD 20 gives 100 with CLAMP. Without it the
    // value becomes 110 and so does maxValue, and the wider range remains afterwards.
    if (AttributeModifiersStatics::ClampAttribute(a_modifier)) {
        currentValue = std::max(minValue, std::min(currentValue, maxValue));
    } else {
        minValue = std::min(minValue, currentValue);
        maxValue = std::max(maxValue, currentValue);
    }
    return true;
}

}  // namespace Orlix
