/*
 * Keeps shared items in an ordered map by type and then by id. Add and Remove change the entry
 * that Get finds and raise the event afterwards, while the store is already up to date. Since a
 * subscriber may change or even destroy the store, they hold the entry by a pointer of their own,
 * and Remove looks again before it drops anything. The moves between stores are built from a copy
 * of the entry, a Remove and an Add.
 */
#include "toolkit/data/ItemStore.h"

#include "toolkit/core/Saturating.h"

namespace Orlix {

ItemStore& ItemStore::operator=(const ItemStore& a_other) {
    if (this == &a_other)
        return *this;
    Data = a_other.Data;
    if (!Data)
        return *this;
    // The assignment above copied only pointers. Without this loop both stores would share their
    // items, and a change in one would show in the other.
    for (auto& [type, items] : *Data) {
        for (auto& [id, item] : items) {
            if (item)
                item = std::make_shared<Item>(*item);
        }
    }
    return *this;
}

void ItemStore::Add(const Item& a_addMe, bool a_clampMax) {
    if (a_addMe.type.empty() || a_addMe.id.empty())
        return;
    if (!Data)
        Data = decltype(Data)::value_type();

    // Kept apart because a_addMe may be the stored item itself, whose amount changes below.
    const int requested = a_addMe.amount;
    auto stored = Get(a_addMe.type, a_addMe.id);
    const bool bNew = !stored;
    if (bNew)
        stored = (*Data)[a_addMe.type][a_addMe.id] = std::make_shared<Item>(a_addMe);
    else
        stored->amount = SaturatingAdd(stored->amount, requested);

    // The limit is the stored entry's own: with 8 of 10 stored, adding 5 gives 13, which is cut to
    // 10.
    if (a_clampMax && stored->max > 0)
        stored->amount = std::min(stored->amount, stored->max);
    e_onItemChange.Raise(*stored, bNew ? stored->amount : requested, bNew);
}

void ItemStore::Add(const std::vector<Item>& a_items, bool a_clampMax) {
    for (const Item& item : std::vector(a_items))  // A subscriber may change the caller's list.
        Add(item, a_clampMax);
}

// Type and id are taken by value because they are needed after the event, when the item that the
// caller took them from may be gone.
bool ItemStore::Remove(std::string a_type, std::string a_id, int a_amount, bool a_removeIfZero) {
    const auto stored = Get(a_type, a_id);
    if (!stored || stored->amount < a_amount)
        return false;

    // Becomes null if a subscriber destroys the store, and the check after the event then touches
    // no member.
    const Ref<ItemStore> self = this;
    stored->amount = SaturatingSubtract(stored->amount, a_amount);
    e_onItemChange.Raise(*stored, SaturatingSubtract(0, a_amount), false);
    // A subscriber may have refilled the entry or put another in its place, so only the same
    // entry, still at zero, is dropped.
    if (self && a_removeIfZero && stored->amount <= 0 && Get(a_type, a_id) == stored)
        Drop(a_type, a_id);
    return true;
}

bool ItemStore::Remove(const Item& a_item, bool a_removeIfZero) {
    return Remove(a_item.type, a_item.id, a_item.amount, a_removeIfZero);
}

bool ItemStore::Remove(const std::vector<Item>& a_items, bool a_removeIfZero) {
    for (const Item& item : std::vector(a_items)) {
        if (!Remove(item, a_removeIfZero))
            return false;
    }
    return true;
}

// The type must be stored, as at() throws otherwise. An emptied type goes too, so that Get answers
// null for it and not an empty map.
void ItemStore::Drop(const std::string& a_type, const std::string& a_id) {
    ItemsById& items = Data->at(a_type);
    items.erase(a_id);
    if (items.empty())
        Data->erase(a_type);
}

const ItemStore::ItemsById* ItemStore::Get(std::string_view a_type) const {
    return !a_type.empty() && Data && Data->contains(a_type) ? &Data->at(a_type) : nullptr;
}

std::shared_ptr<Item> ItemStore::Get(std::string_view a_type, std::string_view a_id, bool a_copy) const {
    const ItemsById* items = Get(a_type);
    if (!items || a_id.empty() || !items->contains(a_id))
        return nullptr;
    const auto& stored = items->at(a_id);
    return stored && a_copy ? std::make_shared<Item>(*stored) : stored;
}

std::vector<Item> ItemStore::Items(std::string_view a_type) const {
    std::vector<Item> found;
    if (!Data)
        return found;
    for (const auto& [type, items] : *Data) {
        for (const auto& [id, item] : items) {
            if (item && (a_type.empty() || type == a_type))
                found.push_back(*item);
        }
    }
    return found;
}

bool ItemStore::Has(std::string_view a_type, std::string_view a_id, int a_amount) const {
    const auto stored = Get(a_type, a_id);
    return stored && stored->amount >= a_amount;
}

int ItemStore::ItemsAmount(std::string_view a_type) const {
    // Summed in 64 bits and limited once at the end. Amounts of 2000000000, 2000000000 and
    // -2000000000 give 2000000000, where limiting at each step would give 147483647.
    int64_t sum = 0;
    for (const Item& item : Items(a_type))
        sum += item.amount;
    return Saturate(sum);
}

int ItemStore::CapacityForTheItem(std::string_view a_type, std::string_view a_id) const {
    if (a_type.empty() || a_id.empty() || !Data)
        return -1;
    const auto stored = Get(a_type, a_id);
    // With a capacity of 10, an amount of 4 leaves 6, and an amount of 12 leaves 0, not -2.
    return stored ? std::max(0, SaturatingSubtract(stored->max, stored->amount)) : 0;
}

void ItemStore::Clear() {
    if (Data)
        Data->clear();
}

namespace {

// The moved item must be a copy: if it were the stored entry, Remove would lower its amount before
// Add read it. Removing first means that a refusal leaves both stores as they were.
bool Move(ItemStore& a_src, ItemStore& a_dst, const Item& a_moved) {
    if (!a_src.Remove(a_moved, true))
        return false;
    a_dst.Add(a_moved);
    return true;
}

}  // namespace

bool ItemStoreStatics::MoveItemTo(ItemStore& a_src, ItemStore& a_dst, const Item& a_item) {
    const auto stack = a_src.Get(a_item.type, a_item.id, true);
    return stack && Move(a_src, a_dst, *stack);
}

bool ItemStoreStatics::MoveItemTo(ItemStore& a_src, int a_dstAvailableCapacity, ItemStore& a_dst, const Item& a_item) {
    const auto part = a_src.Get(a_item.type, a_item.id, true);
    if (a_dstAvailableCapacity <= 0 || !part || part->amount == 0)
        return false;
    // With 7 stored, 10 asked for and room for 4, it moves 4.
    part->amount = std::min({part->amount, a_item.amount, a_dstAvailableCapacity});
    return Move(a_src, a_dst, *part);
}

}  // namespace Orlix
