#pragma once

// JSON by member name: `ToJson(value)` and `FromJson<T>(text)`.
//
//   bool, integers, floats, std::string, BigInt    themselves; an integer must fit its type
//   DateTime                                       ISO 8601 text
//   enums                                          a number; a named enum is also read from a member's name
//   Vec2, Vec2Int, Vec3; Color                     [x, y], [x, y, z]; "#rrggbb" or "#rrggbbaa"
//   vector, array                                  an array
//   optional, shared_ptr, unique_ptr               the value, or null
//   map, unordered_map, OrderedMap                 an object; the keys are strings, integers or named enums
//   a class with JSON_RECORD (Describe.h)          an object, members in the listed order
//
// Any other type gets a form by declaring two functions in its namespace:
//
//   void WriteJson(Json& a_out, const Angle& a_value) { a_out = a_value.degrees; }
//   void ReadJson(const JsonReader& a_in, Angle& a_value) { a_in.Read(a_value.degrees); }

#include <array>
#include <boost/describe/members.hpp>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/BigInt.h"
#include "platform/DateTime.h"
#include "platform/Describe.h"
#include "platform/Math.h"
#include "platform/OrderedMap.h"

/// Malformed, truncated, too deeply nested or wrongly typed input. The message names the member's path.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value, for documents that have no fixed shape. Integers keep every digit and members keep their order.
class Json {
public:
    enum class EKind { NONE, BOOLEAN, INTEGER, REAL, STRING, ARRAY, OBJECT };

    /// Null.
    Json();
    Json(std::nullptr_t) : Json() {}
    Json(bool a_value);
    template <std::integral T>
    Json(T a_value) : Json(BigInt(a_value)) {}
    Json(BigInt a_value);
    Json(float a_value);
    Json(double a_value);
    Json(std::string a_value);
    Json(std::string_view a_value) : Json(std::string(a_value)) {}
    Json(const char* a_value) : Json(std::string(a_value)) {}
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Array();
    static Json Object();
    /// Throws JsonError.
    static Json Parse(std::string_view a_text);
    /// The compact text.
    std::string ToString() const;

    EKind Kind() const { return m_kind; }
    bool IsNull() const { return m_kind == EKind::NONE; }

    /// The elements of an array, or the values of an object's members.
    const std::vector<Json>& Values() const { return m_values; }
    /// The names of an object's members, in step with `Values`.
    const std::vector<std::string>& Names() const { return m_names; }
    /// The member of that name (the last, if there are several); null when there is none or this is no object.
    const Json* Find(std::string_view a_name) const;

    /// These add to the end and return the added value. Anything else first becomes an empty array or object.
    Json& Append(Json a_value = {});
    Json& Add(std::string_view a_name, Json a_value = {});

    /// The value as a T, by the rules of `FromJson`.
    template <class T>
    T As() const;

private:
    friend class JsonReader;

    void WriteTo(std::string& a_text) const;

    EKind m_kind = EKind::NONE;
    bool m_boolean = false;
    double m_real = 0;
    BigInt m_integer;
    std::string m_string;
    std::vector<std::string> m_names;
    std::vector<Json> m_values;
};

/// Either way, unknown members are ignored.
enum class EJsonMode {
    LENIENT,  ///< For saved records: a missing or null member keeps its default.
    STRICT,   ///< For authored files: only optionals and pointers may be missing, and an enum must be a member.
};

/// A place in a document that is being read. It knows the way there, so that a failure can name the member.
/// A reader must not outlive the one that it came from.
class JsonReader {
public:
    explicit JsonReader(const Json& a_root, EJsonMode a_mode = EJsonMode::LENIENT) : m_value(&a_root), m_mode(a_mode) {}

    const Json& Value() const { return *m_value; }
    bool IsStrict() const { return m_mode == EJsonMode::STRICT; }

    /// Throws a JsonError such as "allSectors[3].position: " + the problem.
    [[noreturn]] void Fail(std::string_view a_problem) const;
    void Expect(Json::EKind a_kind) const;
    void ExpectArrayOf(size_t a_size) const;

    /// The element or member at an index below `Value().Values().size()`.
    JsonReader Child(size_t a_index) const;
    /// The member of that name, which reads as null when it is missing.
    JsonReader Member(std::string_view a_name) const;

    /// Reads into a value. Null empties an optional or a pointer, and leaves anything else as it is.
    template <class T>
    void Read(T& a_value) const;

    bool Boolean() const;
    BigInt Integer() const;
    BigInt Integer(const BigInt& a_lowest, const BigInt& a_highest) const;
    double Real() const;
    const std::string& String() const;
    /// A number within the limits, or the name of a member.
    int64_t EnumValue(std::span<const Enumerator> a_members, int64_t a_lowest, int64_t a_highest) const;
    /// This member's name as a value: an integer when it is all digits, otherwise a string.
    Json NameAsValue() const;
    /// A reader of another value, whose failures name this place.
    JsonReader With(const Json& a_value) const;

private:
    std::string Path() const;

    const Json* m_value;
    EJsonMode m_mode;
    const JsonReader* m_parent = nullptr;
    std::string_view m_name;
    size_t m_index = 0;
};

namespace JsonDetail {

template <class T>
constexpr bool kNullable = false;
template <class T>
constexpr bool kNullable<std::optional<T>> = true;
template <class T>
constexpr bool kNullable<std::shared_ptr<T>> = true;
template <class T>
constexpr bool kNullable<std::unique_ptr<T>> = true;

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, BigInt> ||
                 std::same_as<T, std::string_view> || std::same_as<T, Json>;
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <class T>
using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_any_member>;

template <template <class...> class List, class... Entry>
void ForEach(List<Entry...>, [[maybe_unused]] auto a_visit) {
    (a_visit(Entry()), ...);
}

template <class Key>
std::string KeyName(const Key& a_key) {
    if constexpr (std::is_enum_v<Key>) {
        const std::string_view name = EnumName(a_key);
        return name.empty() ? std::to_string(static_cast<int64_t>(a_key)) : std::string(name);
    } else if constexpr (std::is_integral_v<Key>) {
        return std::to_string(a_key);
    } else {
        return a_key;
    }
}

}  // namespace JsonDetail

template <JsonDetail::Scalar T>
void WriteJson(Json& a_out, const T& a_value) {
    a_out = Json(a_value);
}
void ReadJson(const JsonReader& a_in, bool& a_value);
void ReadJson(const JsonReader& a_in, float& a_value);
void ReadJson(const JsonReader& a_in, double& a_value);
void ReadJson(const JsonReader& a_in, std::string& a_value);
void ReadJson(const JsonReader& a_in, BigInt& a_value);
void ReadJson(const JsonReader& a_in, Json& a_value);

template <std::integral T>
void ReadJson(const JsonReader& a_in, T& a_value) {
    constexpr uint64_t kHighest = std::numeric_limits<T>::max();
    const BigInt value = a_in.Integer(std::numeric_limits<T>::min(), kHighest);
    const auto small = value.ToInt64();
    a_value = small ? static_cast<T>(*small) : static_cast<T>(std::stoull(value.ToString()));
}

void WriteJson(Json& a_out, const DateTime& a_value);
void ReadJson(const JsonReader& a_in, DateTime& a_value);
void WriteJson(Json& a_out, const Color& a_value);
void ReadJson(const JsonReader& a_in, Color& a_value);

template <glm::length_t N, class T>
void WriteJson(Json& a_out, const glm::vec<N, T>& a_value) {
    a_out = Json::Array();
    for (glm::length_t i = 0; i < N; ++i)
        a_out.Append(a_value[i]);
}
template <glm::length_t N, class T>
void ReadJson(const JsonReader& a_in, glm::vec<N, T>& a_value) {
    a_in.ExpectArrayOf(N);
    for (glm::length_t i = 0; i < N; ++i)
        a_in.Child(i).Read(a_value[i]);
}

template <class E>
    requires std::is_enum_v<E>
void WriteJson(Json& a_out, const E& a_value) {
    a_out = static_cast<int64_t>(a_value);
}
template <class E>
    requires std::is_enum_v<E>
void ReadJson(const JsonReader& a_in, E& a_value) {
    using Limits = std::numeric_limits<std::underlying_type_t<E>>;
    std::span<const Enumerator> members;
    if constexpr (NamedEnum<E>)
        members = Enumerators<E>();
    a_value = static_cast<E>(a_in.EnumValue(members, Limits::min(), Limits::max()));
}

template <class T>
    requires JsonDetail::kNullable<T>
void WriteJson(Json& a_out, const T& a_value) {
    if (a_value)
        WriteJson(a_out, *a_value);
}
template <class T>
    requires JsonDetail::kNullable<T>
void ReadJson(const JsonReader& a_in, T& a_value) {
    if constexpr (requires { typename T::element_type; }) {
        auto made = std::make_unique<std::remove_const_t<typename T::element_type>>();
        a_in.Read(*made);
        a_value = std::move(made);
    } else {
        a_value = typename T::value_type();
        a_in.Read(*a_value);
    }
}

template <class T>
void WriteJson(Json& a_out, const std::vector<T>& a_value) {
    a_out = Json::Array();
    for (const T& element : a_value)
        WriteJson(a_out.Append(), element);
}
template <class T>
void ReadJson(const JsonReader& a_in, std::vector<T>& a_value) {
    a_in.Expect(Json::EKind::ARRAY);
    a_value.clear();
    for (size_t i = 0; i < a_in.Value().Values().size(); ++i) {
        T element = T();
        a_in.Child(i).Read(element);
        a_value.push_back(std::move(element));
    }
}

template <class T, size_t N>
void WriteJson(Json& a_out, const std::array<T, N>& a_value) {
    a_out = Json::Array();
    for (const T& element : a_value)
        WriteJson(a_out.Append(), element);
}
template <class T, size_t N>
void ReadJson(const JsonReader& a_in, std::array<T, N>& a_value) {
    a_in.ExpectArrayOf(N);
    for (size_t i = 0; i < N; ++i)
        a_in.Child(i).Read(a_value[i]);
}

template <JsonDetail::Map T>
void WriteJson(Json& a_out, const T& a_value) {
    a_out = Json::Object();
    for (const auto& [key, value] : a_value)
        WriteJson(a_out.Add(JsonDetail::KeyName(key)), value);
}
template <JsonDetail::Map T>
void ReadJson(const JsonReader& a_in, T& a_value) {
    a_in.Expect(Json::EKind::OBJECT);
    a_value.clear();
    for (size_t i = 0; i < a_in.Value().Values().size(); ++i) {
        const JsonReader member = a_in.Child(i);
        typename T::key_type key{};
        if constexpr (std::same_as<typename T::key_type, std::string>)
            key = a_in.Value().Names()[i];
        else
            member.With(member.NameAsValue()).Read(key);
        member.Read(a_value[key]);
    }
}

template <JsonDetail::Record T>
void WriteJson(Json& a_out, const T& a_value) {
    a_out = Json::Object();
    JsonDetail::ForEach(JsonDetail::Members<T>(), [&]<class Member>(Member) {
        if constexpr ((Member::modifiers & boost::describe::mod_function) != 0)
            WriteJson(a_out.Add(Member::name), (a_value.*Member::pointer)());
        else
            WriteJson(a_out.Add(Member::name), a_value.*Member::pointer);
    });
}
template <JsonDetail::Record T>
void ReadJson(const JsonReader& a_in, T& a_value) {
    a_in.Expect(Json::EKind::OBJECT);
    JsonDetail::ForEach(JsonDetail::Members<T>(), [&]<class Member>(Member) {
        if constexpr ((Member::modifiers & boost::describe::mod_function) == 0) {
            auto& field = a_value.*Member::pointer;
            if (!JsonDetail::kNullable<std::remove_cvref_t<decltype(field)>> || a_in.Value().Find(Member::name))
                a_in.Member(Member::name).Read(field);
        }
    });
}

template <class T>
void JsonReader::Read(T& a_value) const {
    if (!m_value->IsNull())
        ReadJson(*this, a_value);
    else if constexpr (JsonDetail::kNullable<T> || std::same_as<T, Json>)
        a_value = T();
    else if (IsStrict())
        Fail("is missing");
}

template <class T>
T Json::As() const {
    T value = T();
    JsonReader(*this).Read(value);
    return value;
}

template <class T>
Json ToJsonTree(const T& a_value) {
    Json tree;
    WriteJson(tree, a_value);
    return tree;
}

/// The compact JSON text of a value.
template <class T>
std::string ToJson(const T& a_value) {
    return ToJsonTree(a_value).ToString();
}

/// Throws JsonError.
template <class T>
T FromJson(std::string_view a_text, EJsonMode a_mode = EJsonMode::LENIENT) {
    T value = T();
    JsonReader(Json::Parse(a_text), a_mode).Read(value);
    return value;
}
