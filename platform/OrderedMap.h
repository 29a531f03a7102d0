#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

/// A small map that keeps its entries in the order in which they were added, for stored forms whose order shows.
/// It is spelt like the standard maps. Lookups are linear; adding or erasing invalidates iterators and references.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> a_entries) {
        for (const auto& [key, value] : a_entries)
            (*this)[key] = value;
    }

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void clear() { m_entries.clear(); }

    iterator find(const auto& a_key) { return begin() + IndexOf(a_key); }
    const_iterator find(const auto& a_key) const { return begin() + IndexOf(a_key); }
    bool contains(const auto& a_key) const { return IndexOf(a_key) < size(); }
    /// Throws std::out_of_range for a key that is not there.
    Value& at(const auto& a_key) { return m_entries.at(IndexOf(a_key)).second; }
    const Value& at(const auto& a_key) const { return m_entries.at(IndexOf(a_key)).second; }

    Value& operator[](const Key& a_key) {
        const auto found = find(a_key);
        return found != end() ? found->second : m_entries.emplace_back(a_key, Value()).second;
    }

    size_t erase(const auto& a_key) {
        const auto found = find(a_key);
        if (found == end())
            return 0;
        m_entries.erase(found);
        return 1;
    }

    bool operator==(const OrderedMap&) const = default;

private:
    size_t IndexOf(const auto& a_key) const {
        size_t index = 0;
        while (index < size() && !(m_entries[index].first == a_key))
            ++index;
        return index;
    }

    std::vector<value_type> m_entries;
};
