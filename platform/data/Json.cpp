/*
 * Holds a JSON value of one kind and writes it out as compact text. Arrays use only m_values;
 * objects keep their names in m_names, where each index matches that of the value. WriteTo calls
 * itself for nested values and appends them all to one string.
 */
#include "platform/Json.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace {

void WriteString(std::string& a_text, std::string_view a_value) {
    constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
    // Each letter stands at the index of its character in kEscaped, so the two strings must keep
    // the same order.
    constexpr std::string_view kEscapeLetters = "\"\\bfnrt";
    a_text += '"';
    for (const char character : a_value) {
        if (const size_t escape = kEscaped.find(character); escape != std::string_view::npos)
            a_text += {'\\', kEscapeLetters[escape]};
        else if (static_cast<unsigned char>(character) < ' ')
            a_text += fmt::format("\\u{:04x}", static_cast<int>(character));
        else
            a_text += character;
    }
    a_text += '"';
}

void WriteReal(std::string& a_text, double a_value) {
    // JSON has no such numbers. As strings they at least leave the rest of the record readable.
    if (std::isnan(a_value))
        return WriteString(a_text, "NaN");
    if (std::isinf(a_value))
        return WriteString(a_text, a_value > 0 ? "Infinity" : "-Infinity");

    const std::string digits = fmt::format("{}", a_value);
    a_text += digits;
    // Keeps a whole real apart from an integer: 5 is written as 5.0, while 1e+20 already shows
    // what it is.
    if (digits.find_first_of(".e") == std::string::npos)
        a_text += ".0";
}

/// The double that prints as the float does, so that 0.1f is written as 0.1.
double WidenByDigits(float a_value) {
    // Widening 0.1f directly would give 0.10000000149011612, so the value goes through its
    // shortest digits instead.
    const std::string digits = fmt::format("{}", a_value);
    double wide = a_value;
    std::from_chars(digits.data(), digits.data() + digits.size(), wide);
    return wide;
}

}  // namespace

Json::Json() = default;
Json::Json(bool a_value) : m_kind(EKind::BOOLEAN), m_boolean(a_value) {}
Json::Json(BigInt a_value) : m_kind(EKind::INTEGER), m_integer(std::move(a_value)) {}
Json::Json(float a_value) : Json(WidenByDigits(a_value)) {}
Json::Json(double a_value) : m_kind(EKind::REAL), m_real(a_value) {}
Json::Json(std::string a_value) : m_kind(EKind::STRING), m_string(std::move(a_value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Array() {
    Json array;
    array.m_kind = EKind::ARRAY;
    return array;
}

Json Json::Object() {
    Json object;
    object.m_kind = EKind::OBJECT;
    return object;
}

const Json* Json::Find(std::string_view a_name) const {
    // Searches from the back, so the last of several equal names wins: with "a" added as 1 and
    // then as 2, it finds 2.
    for (size_t i = m_names.size(); i-- > 0;) {
        if (m_names[i] == a_name)
            return &m_values[i];
    }
    return nullptr;
}

Json& Json::Append(Json a_value) {
    // Any other kind of value is dropped and becomes an empty array first. Since a_value is a
    // separate object, it outlives that change.
    if (m_kind != EKind::ARRAY)
        *this = Array();
    // The reference holds only until the next value is added, which may move the list.
    return m_values.emplace_back(std::move(a_value));
}

Json& Json::Add(std::string_view a_name, Json a_value) {
    if (m_kind != EKind::OBJECT)
        *this = Object();
    // Names are not checked for duplicates, so both entries are kept and written. Name and value
    // must be added together to keep the indexes in step.
    m_names.emplace_back(a_name);
    return m_values.emplace_back(std::move(a_value));
}

std::string Json::ToString() const {
    std::string text;
    WriteTo(text);
    return text;
}

void Json::WriteTo(std::string& a_text) const {
    switch (m_kind) {
        case EKind::NONE:
            a_text += "null";
            break;
        case EKind::BOOLEAN:
            a_text += m_boolean ? "true" : "false";
            break;
        case EKind::INTEGER:
            // Written with all its digits, however large the integer is.
            a_text += m_integer.ToString();
            break;
        case EKind::REAL:
            WriteReal(a_text, m_real);
            break;
        case EKind::STRING:
            WriteString(a_text, m_string);
            break;
        case EKind::ARRAY:
        case EKind::OBJECT:
            a_text += m_kind == EKind::ARRAY ? '[' : '{';
            for (size_t i = 0; i < m_values.size(); ++i) {
                // The comma goes before each value but the first, so an empty array gives "[]" and
                // an empty object "{}".
                if (i > 0)
                    a_text += ',';
                if (m_kind == EKind::OBJECT) {
                    WriteString(a_text, m_names[i]);
                    a_text += ':';
                }
                m_values[i].WriteTo(a_text);
            }
            a_text += m_kind == EKind::ARRAY ? ']' : '}';
            break;
    }
}
