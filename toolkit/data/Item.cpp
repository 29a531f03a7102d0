/*
 * Treats items as plain values: the operators return a new item with the type and id of the left
 * side, and the search goes by type and id, not by amount.
 */
#include "toolkit/data/Item.h"

#include <utility>

#include "platform/Format.h"
#include "toolkit/core/Saturating.h"

namespace Orlix {

std::string Item::ToString() const {
    return fmt::format("Item: {}/{} [{}/{}]", type, id, amount, max);
}

Item Item::operator+(const Item& a_right) const {
    return {type, id, SaturatingAdd(amount, a_right.amount), SaturatingAdd(max, a_right.max)};
}

Item Item::operator-(const Item& a_right) const {
    return {type, id, SaturatingSubtract(amount, a_right.amount), SaturatingSubtract(max, a_right.max)};
}

bool TypeUIDEqual(const Item& a_left, const Item& a_right) {
    // Testing each field on one side is enough, because the equality carries it to the other. Two
    // default items do not match.
    return !a_left.type.empty() && !a_right.id.empty() && a_left.type == a_right.type && a_left.id == a_right.id;
}

Item* GetFirstWithTypeUID(std::vector<Item>& a_list, const Item& a_other) {
    // Casting const away is allowed here, because the list came in as non-const.
    return const_cast<Item*>(GetFirstWithTypeUID(std::as_const(a_list), a_other));
}

const Item* GetFirstWithTypeUID(const std::vector<Item>& a_list, const Item& a_other) {
    for (const Item& item : a_list) {
        if (TypeUIDEqual(item, a_other))
            return &item;
    }
    return nullptr;
}

}  // namespace Orlix
