#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/Task.h"
#include "toolkit/data/BigNum.h"

class Label;

namespace Nerin {

/// Shows an amount of money in its short form.
class UISoftResView : public Component {
public:
    Ref<Label> m_resText;

    /// Follows that amount, twice a second, until its own object is switched off.
    void BeginPlay(std::shared_ptr<const Orlix::BigNum> a_userSoft);
    /// Shows an amount once.
    void UpdateBigNumText(const BigInt& a_currentAmount);

private:
    Task Follow();

    std::shared_ptr<const Orlix::BigNum> m_bigNumRef;
};

}  // namespace Nerin
