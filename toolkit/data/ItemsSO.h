#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/data/Item.h"

namespace Orlix {

/// A row of a catalogue.
struct ItemWithPrice {
    ItemWithPrice() = default;
    ItemWithPrice(std::string a_type, std::string a_id, int a_amount)
        : item{std::move(a_type), std::move(a_id), a_amount} {}

    Item item;
    std::optional<Item> price;

    std::string ToString() const { return item.ToString(); }

    JSON_RECORD(ItemWithPrice, item, price)
};

/// An authored catalogue of priced items. Read it with `LoadConfig`, or fill it and call `OnEnable`.
class ItemsSO {
public:
    std::vector<ItemWithPrice> WithCost;
    /// When not empty, the type of every item.
    std::string OverrideItemsType;

    /// Builds the table. Of two rows with one id the first wins.
    void OnEnable();
    /// Null when there is no such row.
    const ItemWithPrice* Get(std::string_view a_uid) const;

    JSON_RECORD(ItemsSO, WithCost, OverrideItemsType)

private:
    std::map<std::string, ItemWithPrice, std::less<>> Table;
};

}  // namespace Orlix
