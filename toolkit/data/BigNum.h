#pragma once

#include <string>

#include "platform/BigInt.h"
#include "platform/Describe.h"

namespace Orlix {

/// An amount of one named currency: `BigNum{"SOFT", 250}`. Never rounded, clamped or normalised.
struct BigNum {
    std::string id = "None";
    BigInt amount;

    /// Scales the amount by the coefficient rounded to two decimals, truncating toward zero.
    void ApplyCoef(float a_coef);
    std::string ToString() const;

    bool operator==(const BigNum&) const = default;

    JSON_RECORD(BigNum, id, amount)
};

}  // namespace Orlix
