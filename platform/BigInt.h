#pragma once

#include <fmt/core.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// A signed integer of any length. A value that fits 64 bits costs no allocation, and a copy never allocates.
/// Division truncates toward zero, and throws std::domain_error for a divisor of zero.
class BigInt {
public:
    BigInt() = default;

    template <std::integral T>
        requires(!std::same_as<T, bool>)
    BigInt(T a_value) : m_small(static_cast<int64_t>(a_value)) {
        if constexpr (std::unsigned_integral<T> && sizeof(T) == sizeof(int64_t)) {
            if (m_small < 0)
                *this = FromUnsigned(a_value);
        }
    }

    /// More digits than any amount can need. Reading digits costs time that grows with the square of their number.
    static constexpr size_t kMostDigits = 1000;

    /// Decimal digits with an optional minus sign; nothing for any other text, and for more than kMostDigits digits
    /// after the leading zeros.
    static std::optional<BigInt> Parse(std::string_view a_text);
    /// The whole part of the number; zero for an infinity or a NaN.
    static BigInt FromDouble(double a_value);
    static BigInt Pow(const BigInt& a_base, unsigned a_exponent);

    std::string ToString() const;
    double ToDouble() const;
    /// Nothing when the value does not fit.
    std::optional<int64_t> ToInt64() const { return m_large ? std::nullopt : std::optional(m_small); }

    BigInt operator-() const { return BigInt() - *this; }
    BigInt& operator+=(const BigInt& a_other) { return *this = *this + a_other; }
    BigInt& operator-=(const BigInt& a_other) { return *this = *this - a_other; }
    BigInt& operator*=(const BigInt& a_other) { return *this = *this * a_other; }
    BigInt& operator/=(const BigInt& a_other) { return *this = *this / a_other; }
    BigInt& operator%=(const BigInt& a_other) { return *this = *this % a_other; }

    friend BigInt operator+(const BigInt& a_left, const BigInt& a_right);
    friend BigInt operator-(const BigInt& a_left, const BigInt& a_right);
    friend BigInt operator*(const BigInt& a_left, const BigInt& a_right);
    friend BigInt operator/(const BigInt& a_left, const BigInt& a_right);
    friend BigInt operator%(const BigInt& a_left, const BigInt& a_right);
    friend std::strong_ordering operator<=>(const BigInt& a_left, const BigInt& a_right);
    friend bool operator==(const BigInt& a_left, const BigInt& a_right) { return (a_left <=> a_right) == 0; }
    friend std::ostream& operator<<(std::ostream& a_stream, const BigInt& a_value);

private:
    struct Large;

    static BigInt FromUnsigned(uint64_t a_value);

    int64_t m_small = 0;
    std::shared_ptr<const Large> m_large;  ///< Set exactly when the value does not fit m_small.
};

template <>
struct fmt::formatter<BigInt> : fmt::formatter<fmt::string_view> {
    fmt::appender format(const BigInt& a_value, fmt::format_context& a_context) const;
};
