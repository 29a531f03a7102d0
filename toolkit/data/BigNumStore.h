#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Event.h"
#include "toolkit/data/BigNum.h"

namespace Orlix {

/// A wallet: amounts by currency. There is no floor at zero, so callers ask `Has` before they `Remove`.
class BigNumStore {
public:
    BigNumStore() = default;
    BigNumStore(BigNumStore&&) = default;
    BigNumStore& operator=(BigNumStore&&) = default;

    /// The stored amount, and the amount added or removed as it was given.
    using OnBigNumChange = Event<const BigNum&, const BigNum&>;
    OnBigNumChange e_onBigNumChange;

    /// The stored object itself, which follows every later change and may outlive the store.
    /// For an id that is not stored, a zero that stays apart from the store. Never null.
    std::shared_ptr<BigNum> Get(std::string_view a_id) const;
    /// False for an empty id.
    bool Add(BigNum a_addMe);
    /// False for an id that is not stored.
    bool Remove(BigNum a_removeMe);
    /// The id is stored, with at least that amount.
    bool Has(const BigNum& a_num) const;

private:
    std::shared_ptr<BigNum> Find(std::string_view a_id) const;

    std::map<std::string, std::shared_ptr<BigNum>, std::less<>> m_data;
};

}  // namespace Orlix
