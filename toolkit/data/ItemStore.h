#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Event.h"
#include "platform/OrderedMap.h"
#include "toolkit/data/Item.h"

namespace Orlix {

/// An inventory: counted items by type and id. Amounts stop at the limits of an int.
/// A copy has items of its own and no subscribers. A subscriber may change the store.
class ItemStore : public Tracked {
public:
    using ItemsById = OrderedMap<std::string, std::shared_ptr<Item>>;

    ItemStore() = default;
    ItemStore(const ItemStore& a_other) : Tracked() { *this = a_other; }
    ItemStore& operator=(const ItemStore& a_other);

    /// The stored entry, the change of its amount, and whether it is new. An emptied entry is still in the store.
    using OnItemChanged = Event<const Item&, int, bool>;
    OnItemChanged e_onItemChange;
    /// Absent until the first `Add`.
    std::optional<OrderedMap<std::string, ItemsById>> Data;

    /// An entry that is there already keeps its own capacity. An item without a type or an id is ignored.
    void Add(const Item& a_addMe, bool a_clampMax = false);
    void Add(const std::vector<Item>& a_items, bool a_clampMax = false);

    /// False, with no change, when less than that is stored.
    bool Remove(std::string a_type, std::string a_id, int a_amount, bool a_removeIfZero = false);
    bool Remove(const Item& a_item, bool a_removeIfZero = false);
    /// Stops at the first that fails. Those before it stay removed.
    bool Remove(const std::vector<Item>& a_items, bool a_removeIfZero = false);

    /// The items of a type, or null. Good until the store next changes.
    const ItemsById* Get(std::string_view a_type) const;
    /// The stored entry itself, which is safe to hold, or a copy of it. Null when there is none.
    std::shared_ptr<Item> Get(std::string_view a_type, std::string_view a_id, bool a_copy = false) const;
    /// Copies of every item, or of those of one type, in stored order.
    std::vector<Item> Items(std::string_view a_type = {}) const;

    bool Has(std::string_view a_type, std::string_view a_id, int a_amount) const;
    bool Has(const Item& a_item) const { return Has(a_item.type, a_item.id, a_item.amount); }
    /// The sum of the amounts of one type, or of all.
    int ItemsAmount(std::string_view a_type = {}) const;
    /// How many more fit; 0 for a missing entry; -1 for an empty type or id, or a store that never held anything.
    int CapacityForTheItem(std::string_view a_type, std::string_view a_id) const;
    bool Empty() const { return ItemsAmount() == 0; }
    /// Raises no events.
    void Clear();

    JSON_RECORD(ItemStore, Data)

private:
    void Drop(const std::string& a_type, const std::string& a_id);
};

/// Moves between inventories. They answer false, and move nothing, when the source has no such entry.
namespace ItemStoreStatics {

/// Moves the whole stored stack, whatever the item's amount.
bool MoveItemTo(ItemStore& a_src, ItemStore& a_dst, const Item& a_item);
/// Moves the item's amount, as far as the source has it and the capacity allows.
bool MoveItemTo(ItemStore& a_src, int a_dstAvailableCapacity, ItemStore& a_dst, const Item& a_item);

}  // namespace ItemStoreStatics

}  // namespace Orlix
