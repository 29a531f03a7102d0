/*
 * Does whole-number arithmetic of any size, staying with a plain int64_t while the value fits.
 * Larger values sit in a shared, constant Large, so copies can share one. The operators try the
 * small form first and otherwise widen both sides, compute, and pass the result through Narrow.
 * Narrow goes back to the small form whenever it can, and the comparison relies on that.
 */
#include "platform/BigInt.h"

#include <fmt/format.h>

#include <boost/multiprecision/cpp_int.hpp>
#include <charconv>
#include <cmath>
#include <ostream>
#include <stdexcept>

namespace {

using Wide = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

void RequireDivisor(const BigInt& a_divisor) {
    if (a_divisor == 0)
        throw std::domain_error("Division of a big integer by zero");
}

}  // namespace

struct BigInt::Large {
    Wide value;

    static Wide Widen(const BigInt& a_value) {
        return a_value.m_large ? a_value.m_large->value : Wide(a_value.m_small);
    }

    // Keeps the rule that m_large is set only for values outside int64_t: 9223372036854775807
    // stays small, and one more becomes large.
    static BigInt Narrow(Wide a_value) {
        if (a_value >= INT64_MIN && a_value <= INT64_MAX)
            return a_value.convert_to<int64_t>();
        BigInt result;
        result.m_large = std::make_shared<const Large>(Large{std::move(a_value)});
        return result;
    }
};

BigInt BigInt::FromUnsigned(uint64_t a_value) {
    return Large::Narrow(a_value);
}

std::optional<BigInt> BigInt::Parse(std::string_view a_text) {
    const bool negative = a_text.starts_with('-');
    std::string_view digits = a_text.substr(negative ? 1 : 0);
    // Only digits may follow an optional minus, so "", "-", "+5" and " 5" are refused.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;

    int64_t small = 0;
    // With the characters checked, this fails only when the number is too big. "007" and "-0" end
    // here as 7 and 0.
    if (std::from_chars(a_text.data(), a_text.data() + a_text.size(), small).ec == std::errc())
        return small;

    // Some digit is not zero here, as a row of zeros would have fitted above, so the search finds
    // one. The limit on digits then counts without the leading zeros.
    digits.remove_prefix(digits.find_first_not_of('0'));  // The library takes a leading zero for octal.
    if (digits.size() > kMostDigits)
        return std::nullopt;
    const Wide magnitude{std::string(digits)};
    return Large::Narrow(negative ? -magnitude : magnitude);
}

BigInt BigInt::FromDouble(double a_value) {
    // The fraction is cut off towards zero, so -2.7 gives -2. NaN and the infinities have no whole
    // value and give a default BigInt.
    return std::isfinite(a_value) ? Large::Narrow(Wide(std::trunc(a_value))) : BigInt();
}

BigInt BigInt::Pow(const BigInt& a_base, unsigned a_exponent) {
    // Always computed wide, then narrowed: 2 to the 10th ends small, 2 to the 63rd stays large.
    return Large::Narrow(pow(Large::Widen(a_base), a_exponent));
}

std::string BigInt::ToString() const {
    return m_large ? m_large->value.str() : std::to_string(m_small);
}

double BigInt::ToDouble() const {
    return m_large ? m_large->value.convert_to<double>() : static_cast<double>(m_small);
}

BigInt operator+(const BigInt& a_left, const BigInt& a_right) {
    int64_t sum = 0;
    // The builtin reports overflow instead of wrapping, so INT64_MAX + 1 goes on to the wide sum
    // below.
    if (!a_left.m_large && !a_right.m_large && !__builtin_add_overflow(a_left.m_small, a_right.m_small, &sum))
        return sum;
    return BigInt::Large::Narrow(BigInt::Large::Widen(a_left) + BigInt::Large::Widen(a_right));
}

BigInt operator-(const BigInt& a_left, const BigInt& a_right) {
    int64_t rest = 0;
    if (!a_left.m_large && !a_right.m_large && !__builtin_sub_overflow(a_left.m_small, a_right.m_small, &rest))
        return rest;
    return BigInt::Large::Narrow(BigInt::Large::Widen(a_left) - BigInt::Large::Widen(a_right));
}

BigInt operator*(const BigInt& a_left, const BigInt& a_right) {
    int64_t product = 0;
    if (!a_left.m_large && !a_right.m_large && !__builtin_mul_overflow(a_left.m_small, a_right.m_small, &product))
        return product;
    return BigInt::Large::Narrow(BigInt::Large::Widen(a_left) * BigInt::Large::Widen(a_right));
}

BigInt operator/(const BigInt& a_left, const BigInt& a_right) {
    RequireDivisor(a_right);
    // INT64_MIN / -1 is the one small quotient that does not fit, so that dividend takes the wide
    // way.
    if (!a_left.m_large && !a_right.m_large && a_left.m_small != INT64_MIN)
        return a_left.m_small / a_right.m_small;
    return BigInt::Large::Narrow(BigInt::Large::Widen(a_left) / BigInt::Large::Widen(a_right));
}

BigInt operator%(const BigInt& a_left, const BigInt& a_right) {
    // Division cuts towards zero, so the remainder has the sign of the left side: -7 / 2 is -3,
    // and -7 % 2 is -7 + 6 = -1. A zero divisor throws in the division.
    return a_left - a_left / a_right * a_right;
}

std::strong_ordering operator<=>(const BigInt& a_left, const BigInt& a_right) {
    if (a_left.m_large && a_right.m_large)
        return a_left.m_large->value.compare(a_right.m_large->value) <=> 0;
    // A large value lies beyond every small one, so its sign alone decides: a positive one is
    // greater, a negative one less.
    if (a_left.m_large)
        return a_left.m_large->value.sign() <=> 0;
    if (a_right.m_large)
        return 0 <=> a_right.m_large->value.sign();
    return a_left.m_small <=> a_right.m_small;
}

std::ostream& operator<<(std::ostream& a_stream, const BigInt& a_value) {
    return a_stream << a_value.ToString();
}

fmt::appender fmt::formatter<BigInt>::format(const BigInt& a_value, fmt::format_context& a_context) const {
    // Formatted as text, so width and alignment work as they do for strings.
    return fmt::formatter<fmt::string_view>::format(a_value.ToString(), a_context);
}
