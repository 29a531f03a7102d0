#pragma once

#include <stdexcept>

#include "platform/Preferences.h"

/// A store that lasts as long as the object does, for runs that must leave no trace.
class MemoryPreferenceStore : public PreferenceStore {
public:
    PreferenceValues m_values;
    /// Every write fails while this is set, as on a full disk.
    bool bFull = false;

    PreferenceValues Load() override { return m_values; }
    void Write(const PreferenceValues& a_values, const PreferenceKeys& a_changed) override {
        if (bFull)
            throw std::runtime_error("No space left on device");
        for (const std::string& key : a_changed) {
            if (const auto found = a_values.find(key); found != a_values.end())
                m_values.insert_or_assign(key, found->second);
            else
                m_values.erase(key);
        }
    }
};
