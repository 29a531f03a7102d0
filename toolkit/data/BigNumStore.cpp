/*
 * Keeps one shared BigNum per id and changes it in place, so whoever holds a stored pointer sees
 * the new amount, and raises the event once the change is made.
 */
#include "toolkit/data/BigNumStore.h"

namespace Orlix {

std::shared_ptr<BigNum> BigNumStore::Find(std::string_view a_id) const {
    const auto found = m_data.find(a_id);
    return found == m_data.end() ? nullptr : found->second;
}

std::shared_ptr<BigNum> BigNumStore::Get(std::string_view a_id) const {
    auto stored = Find(a_id);
    // The zero is not put into the map, so asking for an unknown id does not make Has or Remove
    // find it later.
    return stored ? stored : std::make_shared<BigNum>(BigNum{std::string(a_id), 0});
}

bool BigNumStore::Add(BigNum a_addMe) {
    if (a_addMe.id.empty())
        return false;
    auto stored = Find(a_addMe.id);
    if (stored)
        stored->amount += a_addMe.amount;
    else
        stored = m_data[a_addMe.id] = std::make_shared<BigNum>(a_addMe);
    // The local pointer keeps the amount alive while subscribers run, even if one of them replaces
    // the store's contents.
    e_onBigNumChange.Raise(*stored, a_addMe);
    return true;
}

bool BigNumStore::Remove(BigNum a_removeMe) {
    if (a_removeMe.id.empty() || m_data.empty())
        return false;
    const auto stored = Find(a_removeMe.id);
    if (!stored) {
        Log::Error("Unable remove BigNum -> there is no such number!");
        return false;
    }
    stored->amount -= a_removeMe.amount;
    e_onBigNumChange.Raise(*stored, a_removeMe);
    return true;
}

bool BigNumStore::Has(const BigNum& a_num) const {
    const auto stored = Find(a_num.id);
    return stored && stored->amount >= a_num.amount;
}

}  // namespace Orlix
