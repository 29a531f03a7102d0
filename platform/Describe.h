#pragma once

// Declares the member names of records and enums. A header that only declares them needs nothing more than this;
// the code that writes or reads them includes platform/Json.h.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// Goes inside a class, after its members, and lists those that make up its JSON form, in order (at most 52).
/// A const member function without parameters is a read-only property: written, and ignored when read.
///
///     struct Item {
///         std::string type, id;
///         std::string TypeIDPair() const;
///         JSON_RECORD(Item, type, id, TypeIDPair)
///     };
#define JSON_RECORD(Type, ...) BOOST_DESCRIBE_CLASS(Type, (), (__VA_ARGS__), (), ())

/// Follows an enum in its namespace and lists its members: NAMED_ENUM(ELang, NONE, EN, RU)
#define NAMED_ENUM(Type, ...) BOOST_DESCRIBE_ENUM(Type, __VA_ARGS__)
/// The same inside a class.
#define NESTED_NAMED_ENUM(Type, ...) BOOST_DESCRIBE_NESTED_ENUM(Type, __VA_ARGS__)

template <class E>
concept NamedEnum = boost::describe::has_describe_enumerators<E>::value;

struct Enumerator {
    std::string_view name;
    int64_t value;
};

/// The members of a named enum, as listed.
template <NamedEnum E>
std::span<const Enumerator> Enumerators() {
    return []<template <class...> class List, class... Member>(List<Member...>) -> std::span<const Enumerator> {
        static constexpr Enumerator kAll[] = {{Member::name, static_cast<int64_t>(Member::value)}...};
        return kAll;
    }(boost::describe::describe_enumerators<E>());
}

/// The member's name; empty for a value that is no member.
template <NamedEnum E>
std::string_view EnumName(E a_value) {
    for (const Enumerator& member : Enumerators<E>()) {
        if (member.value == static_cast<int64_t>(a_value))
            return member.name;
    }
    return {};
}

/// The member of exactly that name, if there is one.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view a_name) {
    for (const Enumerator& member : Enumerators<E>()) {
        if (member.name == a_name)
            return static_cast<E>(member.value);
    }
    return std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const Enumerator& member : Enumerators<E>())
        values.push_back(static_cast<E>(member.value));
    return values;
}
