#pragma once

#include <string>
#include <vector>

#include "platform/Describe.h"

namespace Orlix {

/// An inventory entry: `Item{"Resource", "KEY", 1}`. Sums stop at the limits of an int.
struct Item {
    std::string type;
    std::string id;
    int amount = 0;
    /// The capacity; 0 or less is none.
    int max = 0;

    std::string TypeIDPair() const { return type + "_" + id; }
    std::string ToString() const;

    /// These act on the amount and on the capacity, whatever the other's type and id.
    Item operator+(const Item& a_right) const;
    Item operator-(const Item& a_right) const;
    bool operator==(const Item&) const = default;

    JSON_RECORD(Item, type, id, amount, max, TypeIDPair)
};

/// Both name the same thing, by a type and an id that are not empty.
bool TypeUIDEqual(const Item& a_left, const Item& a_right);
/// The first in the list that names the same thing, or null.
Item* GetFirstWithTypeUID(std::vector<Item>& a_list, const Item& a_other);
const Item* GetFirstWithTypeUID(const std::vector<Item>& a_list, const Item& a_other);

}  // namespace Orlix
