/*
 * Keeps preferences in memory and passes changes on to a PreferenceStore. Everything is loaded at
 * construction; Set and Delete then alter m_values and note the key in m_changed, and nothing is
 * written until Commit. When a write fails, the noted keys stay, so a later Commit tries them
 * again.
 */
#include "platform/Preferences.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "platform/Log.h"

namespace {

std::string Describe(DataInUseError::EHolder a_holder, const std::string& a_place) {
    return a_holder == DataInUseError::EHolder::ANOTHER_COPY
               ? fmt::format("Another copy is already running on {}", a_place)
               : fmt::format("Another program is using {}", a_place);
}

}  // namespace

// The base is built before the members, so Describe reads a_place before it is moved from.
DataInUseError::DataInUseError(EHolder a_holder, std::string a_place)
    : std::runtime_error(Describe(a_holder, a_place)), m_holder(a_holder), m_place(std::move(a_place)) {}

DataAccessError::DataAccessError(std::string a_place, std::string a_reason)
    : std::runtime_error(fmt::format("{} may not be read: {}", a_place, a_reason)),
      m_place(std::move(a_place)),
      m_reason(std::move(a_reason)) {}

// Loads through m_store because a_store is empty by then, which needs m_store to be declared
// before m_values.
Preferences::Preferences(std::shared_ptr<PreferenceStore> a_store)
    : m_store(std::move(a_store)), m_values(m_store->Load()) {}

// Gives null for a missing key and also for a value of another type. So a getter can return its
// default for a key that Has reports.
template <class T>
const T* Preferences::Find(std::string_view a_key) const {
    const auto found = m_values.find(a_key);
    return found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
}

bool Preferences::Has(std::string_view a_key) const {
    return m_values.contains(a_key);
}

std::string Preferences::GetString(std::string_view a_key, std::string_view a_default) const {
    const auto* value = Find<std::string>(a_key);
    return value ? *value : std::string(a_default);
}

int Preferences::GetInt(std::string_view a_key, int a_default) const {
    const auto* value = Find<int64_t>(a_key);
    // A number that int cannot hold, such as 3000000000, gives the default and is not cut down.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : a_default;
}

float Preferences::GetFloat(std::string_view a_key, float a_default) const {
    const auto* value = Find<double>(a_key);
    return value ? static_cast<float>(*value) : a_default;
}

void Preferences::SetString(std::string_view a_key, std::string_view a_value) {
    Set(a_key, std::string(a_value));
}

void Preferences::SetInt(std::string_view a_key, int a_value) {
    Set(a_key, int64_t{a_value});
}

void Preferences::SetFloat(std::string_view a_key, float a_value) {
    Set(a_key, double{a_value});
}

void Preferences::Set(std::string_view a_key, PreferenceValue a_value) {
    // Setting an equal value again leaves the key unmarked, so it causes no write.
    if (const auto found = m_values.find(a_key); found != m_values.end() && found->second == a_value)
        return;
    m_values.insert_or_assign(std::string(a_key), std::move(a_value));
    m_changed.emplace(a_key);
}

// The key is then in m_changed but not in m_values, which is how the store can tell a removal from
// a new value.
void Preferences::Delete(std::string_view a_key) {
    if (m_values.erase(std::string(a_key)) > 0)
        m_changed.emplace(a_key);
}

// Copies a value to a spare key and returns that key, or an empty string when there is no value.
// If "save.unreadable" holds something else, "save.unreadable-2" is tried next; if a spare key
// already holds the same value, it is returned, so repeated calls do not pile up copies.
std::string Preferences::KeepAside(std::string_view a_key) {
    const auto found = m_values.find(a_key);
    if (found == m_values.end())
        return {};
    std::string aside = fmt::format("{}.unreadable", a_key);
    for (int number = 2; m_values.contains(aside); ++number) {
        if (m_values.at(aside) == found->second)
            return aside;
        aside = fmt::format("{}.unreadable-{}", a_key, number);
    }
    Set(aside, found->second);
    return aside;
}

// The line waits for Commit, and a repeat of one that is already waiting is dropped.
void Preferences::LogWhenStored(std::string a_line) {
    if (std::ranges::find(m_linesWhenStored, a_line) == m_linesWhenStored.end())
        m_linesWhenStored.push_back(std::move(a_line));
}

void Preferences::Commit() {
    // With nothing to write the lines are logged at once. After a failed write they stay for the
    // next Commit.
    if (!m_changed.empty() && !Store())
        return;
    for (const std::string& line : std::exchange(m_linesWhenStored, {}))
        Log::Info("{}", line);
}

bool Preferences::Store() {
    try {
        m_store->Write(m_values, m_changed);
    } catch (const std::exception& error) {
        // Every frame tries again, so one line stands for the whole run of failures.
        if (!std::exchange(m_failing, true))
            Log::Error("The preferences could not be saved, and will be tried again: {}", error.what());
        return false;
    }
    // Reached only when Write did not throw, so no change is forgotten before it is stored.
    m_changed.clear();
    if (std::exchange(m_failing, false))
        Log::Info("The preferences are being saved again");
    return true;
}
