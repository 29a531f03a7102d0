#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Service.h"

using PreferenceValue = std::variant<int64_t, double, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
using PreferenceKeys = std::set<std::string, std::less<>>;

/// Another copy of the program, or another program, holds the same data. Nothing was touched.
class DataInUseError : public std::runtime_error {
public:
    enum class EHolder { ANOTHER_COPY, ANOTHER_PROGRAM };

    /// a_place is the folder or the file that is held.
    DataInUseError(EHolder a_holder, std::string a_place);

    EHolder Holder() const { return m_holder; }
    const std::string& Place() const { return m_place; }

private:
    EHolder m_holder;
    std::string m_place;
};

/// The program lacks the right to read the data: the file, its log or its folder. That is no damage, and nothing was
/// touched.
class DataAccessError : public std::runtime_error {
public:
    /// a_place is the file or the folder that may not be read, and a_reason the system's, as strerror gives it.
    DataAccessError(std::string a_place, std::string a_reason);

    const std::string& Place() const { return m_place; }
    const std::string& Reason() const { return m_reason; }

private:
    std::string m_place, m_reason;
};

/// Where preferences rest between runs.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual PreferenceValues Load() = 0;
    /// Brings the changed keys into line with `a_values`, where a key that is absent has been deleted.
    /// All or nothing: on failure it throws, and the stored state is as it was.
    virtual void Write(const PreferenceValues& a_values, const PreferenceKeys& a_changed) = 0;
};

/// The player's stored state: strings, integers and floats by key. Reach it with `Service<Preferences>()`.
/// Reads and writes go to memory and are cheap. A key that holds another kind of value reads as the default.
class Preferences : public PlatformService {
public:
    /// Loads everything from the store.
    explicit Preferences(std::shared_ptr<PreferenceStore> a_store);

    bool Has(std::string_view a_key) const;
    std::string GetString(std::string_view a_key, std::string_view a_default = {}) const;
    int GetInt(std::string_view a_key, int a_default = 0) const;
    float GetFloat(std::string_view a_key, float a_default = 0) const;

    void SetString(std::string_view a_key, std::string_view a_value);
    void SetInt(std::string_view a_key, int a_value);
    void SetFloat(std::string_view a_key, float a_value);
    void Delete(std::string_view a_key);
    /// Copies the value of a key that cannot be read to a key of its own, "<key>.unreadable" or the first free
    /// "<key>.unreadable-<n>", which nothing reads, before anything writes over it. A value that is already kept so is
    /// not copied again. The name of the copy, for the caller's log line; empty when there is no value.
    std::string KeepAside(std::string_view a_key);

    /// Stores all changes as one. The frame calls this, so game code need not.
    /// A failure is logged, and the next call tries again.
    void Commit();
    /// Logs the line once the changes made so far are stored, and not before: a commit that fails keeps it for the
    /// one that holds. The same line asked for twice before that is logged once.
    void LogWhenStored(std::string a_line);
    /// The last commit failed, and none has held since.
    bool IsFailing() const { return m_failing; }

private:
    template <class T>
    const T* Find(std::string_view a_key) const;
    void Set(std::string_view a_key, PreferenceValue a_value);
    /// Writes the changes; false when that failed.
    bool Store();

    std::shared_ptr<PreferenceStore> m_store;
    PreferenceValues m_values;
    PreferenceKeys m_changed;
    std::vector<std::string> m_linesWhenStored;
    bool m_failing = false;
};
