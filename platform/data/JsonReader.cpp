/*
 * Reads typed values out of a Json tree and reports a mismatch with the path to the value. A
 * JsonReader points at one value and at the reader it came from; Child and Member step downwards,
 * and Fail follows the parents back up to build the path. The ReadJson overloads rest on the
 * checked getters, which throw a JsonError through Expect or Fail. Since readers keep pointers,
 * both the tree and the parent readers must outlive the readers made from them.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "platform/Json.h"

namespace {

// The kind is the index, so the names must stay in the order of EKind's values.
std::string_view KindName(Json::EKind a_kind) {
    constexpr std::string_view kNames[] = {"null",     "true or false", "an integer", "a number",
                                           "a string", "an array",      "an object"};
    return kNames[static_cast<size_t>(a_kind)];
}

}  // namespace

// Built by recursion when it is asked for, so reading without errors costs no text. The root has
// an empty path, and a member directly below it gets no leading dot.
std::string JsonReader::Path() const {
    if (!m_parent)
        return {};
    const std::string above = m_parent->Path();
    if (m_parent->Value().Kind() == Json::EKind::ARRAY)
        return fmt::format("{}[{}]", above, m_index);
    return fmt::format("{}{}{}", above, above.empty() ? "" : ".", m_name);
}

void JsonReader::Fail(std::string_view a_problem) const {
    throw JsonError(fmt::format("{}: {}", m_parent ? Path() : "the document", a_problem));
}

void JsonReader::Expect(Json::EKind a_kind) const {
    if (m_value->Kind() != a_kind)
        Fail(fmt::format("must be {}, not {}", KindName(a_kind), KindName(m_value->Kind())));
}

void JsonReader::ExpectArrayOf(size_t a_size) const {
    Expect(Json::EKind::ARRAY);
    if (m_value->Values().size() != a_size)
        Fail(fmt::format("must have {} elements, not {}", a_size, m_value->Values().size()));
}

// Works for arrays and objects alike, as an object's values and names share their indexes.
JsonReader JsonReader::Child(size_t a_index) const {
    JsonReader child(m_value->Values().at(a_index), m_mode);
    child.m_parent = this;
    child.m_index = a_index;
    if (m_value->Kind() == Json::EKind::OBJECT)
        child.m_name = m_value->Names()[a_index];
    return child;
}

JsonReader JsonReader::Member(std::string_view a_name) const {
    // Static, because the reader keeps a pointer to it. A missing member reads as null but still
    // has its path, so asking it for a string fails with "must be a string, not null".
    static const Json kMissing;
    Expect(Json::EKind::OBJECT);
    const Json* value = m_value->Find(a_name);
    JsonReader member(value ? *value : kMissing, m_mode);
    member.m_parent = this;
    member.m_name = a_name;
    return member;
}

// JSON has only strings for names, so a map with integer keys gets them back here: "12" becomes
// the integer 12, and a name that is no integer stays a string.
Json JsonReader::NameAsValue() const {
    const auto number = BigInt::Parse(m_name);
    return number ? Json(*number) : Json(m_name);
}

// Keeps the place, so errors about a_value name the position of the value it stands in for.
// a_value must outlive the result.
JsonReader JsonReader::With(const Json& a_value) const {
    JsonReader other = *this;
    other.m_value = &a_value;
    return other;
}

bool JsonReader::Boolean() const {
    Expect(Json::EKind::BOOLEAN);
    return m_value->m_boolean;
}

BigInt JsonReader::Integer() const {
    const double real = m_value->m_real;
    // A whole number written as 3.0 passes as 3, while 3.5 falls through to the Expect below and
    // fails. Infinity equals its own trunc, so isfinite has to rule it out.
    if (m_value->Kind() == Json::EKind::REAL && std::isfinite(real) && real == std::trunc(real))
        return BigInt::FromDouble(real);
    Expect(Json::EKind::INTEGER);
    return m_value->m_integer;
}

// Both ends are allowed.
BigInt JsonReader::Integer(const BigInt& a_lowest, const BigInt& a_highest) const {
    BigInt value = Integer();
    if (value < a_lowest || value > a_highest)
        Fail(fmt::format("must be between {} and {}", a_lowest, a_highest));
    return value;
}

double JsonReader::Real() const {
    if (m_value->Kind() == Json::EKind::INTEGER)
        return m_value->m_integer.ToDouble();
    // JSON has no literals for these three, so they come as strings. In strict mode, and for any
    // other string, the Expect below fails.
    if (m_value->Kind() == Json::EKind::STRING && !IsStrict()) {
        if (String() == "NaN")
            return NAN;
        if (String() == "Infinity")
            return INFINITY;
        if (String() == "-Infinity")
            return -INFINITY;
    }
    Expect(Json::EKind::REAL);
    return m_value->m_real;
}

const std::string& JsonReader::String() const {
    Expect(Json::EKind::STRING);
    return m_value->m_string;
}

// Takes a name or a number. A name must be in a_members; a number must lie within the bounds and,
// in strict mode, also be in a_members unless that is empty.
int64_t JsonReader::EnumValue(std::span<const Enumerator> a_members, int64_t a_lowest, int64_t a_highest) const {
    if (m_value->Kind() == Json::EKind::STRING) {
        const auto member = std::ranges::find(a_members, String(), &Enumerator::name);
        if (member == a_members.end())
            Fail(fmt::format("\"{}\" is not a known name", String()));
        return member->value;
    }
    // The bounds are int64_t themselves, so a value that passed them has an int64_t to give.
    const int64_t value = *Integer(a_lowest, a_highest).ToInt64();
    if (IsStrict() && !a_members.empty() && std::ranges::count(a_members, value, &Enumerator::value) == 0)
        Fail(fmt::format("{} is not a known value", value));
    return value;
}

void ReadJson(const JsonReader& a_in, bool& a_value) {
    a_value = a_in.Boolean();
}

void ReadJson(const JsonReader& a_in, float& a_value) {
    a_value = static_cast<float>(a_in.Real());
    // A double such as 1e39 becomes infinite as a float. The strings for infinity are let through,
    // since there it was meant.
    if (std::isinf(a_value) && a_in.Value().Kind() != Json::EKind::STRING)
        a_in.Fail("is too large");
}

void ReadJson(const JsonReader& a_in, double& a_value) {
    a_value = a_in.Real();
}

void ReadJson(const JsonReader& a_in, std::string& a_value) {
    a_value = a_in.String();
}

void ReadJson(const JsonReader& a_in, BigInt& a_value) {
    a_value = a_in.Integer();
}

void ReadJson(const JsonReader& a_in, Json& a_value) {
    a_value = a_in.Value();
}

void WriteJson(Json& a_out, const DateTime& a_value) {
    a_out = a_value.ToIso();
}

void ReadJson(const JsonReader& a_in, DateTime& a_value) {
    const auto moment = DateTime::ParseIso(a_in.String());
    if (!moment)
        a_in.Fail("must be a date and time in ISO 8601 form");
    a_value = *moment;
}

void WriteJson(Json& a_out, const Color& a_value) {
    // Rounds to the nearest of 256 steps: 0.5 gives 127.5, then 128, written as "80". Orange (1,
    // 0.5, 0) becomes #ff8000, and alpha is added only when it is below 1.
    const auto digits = [](float a_channel) {
        return fmt::format("{:02x}", std::lround(std::clamp(a_channel, 0.f, 1.f) * 255));
    };
    a_out = "#" + digits(a_value.r) + digits(a_value.g) + digits(a_value.b) + (a_value.a < 1 ? digits(a_value.a) : "");
}

void ReadJson(const JsonReader& a_in, Color& a_value) {
    const std::string& text = a_in.String();
    // The digits are checked first, because stoi would also take a sign or leading spaces, and
    // would stop quietly at the first character that is no digit.
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        a_in.Fail("must be a colour written as #rrggbb or #rrggbbaa");
    const auto hex = [&](size_t a_at, size_t a_length) { return std::stoi(text.substr(a_at, a_length), nullptr, 16); };
    // The six colour digits are read as one number, and alpha as a share of 255: "80" is 128 /
    // 255, about 0.5.
    a_value = Color::Hex(hex(1, 6), text.size() == 9 ? hex(7, 2) / 255.f : 1);
}
