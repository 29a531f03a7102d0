/*
 * Scales an amount in whole hundredths, multiplying before it divides: 250 by 0.29 gives 250 * 29
 * / 100 = 72.
 */
#include "toolkit/data/BigNum.h"

#include "toolkit/core/Saturating.h"

namespace Orlix {

void BigNum::ApplyCoef(float a_coef) {
    amount = amount * RoundToInt(a_coef * 100.f) / 100;
}

std::string BigNum::ToString() const {
    return fmt::format("BigNum [ {} , {} ]", id, amount);
}

}  // namespace Orlix
