#pragma once

// The SDK's own records in the preference store: JSON, enciphered with the setting "sdkRecordKey", under a plain key.

#include <optional>
#include <string>
#include <string_view>

#include "platform/Json.h"
#include "toolkit/core/XOREncryption.h"

namespace Tarvex {

/// The SDK's cipher is the toolkit's, used with a key of its own.
using ::XOREncryption;

namespace detail {
/// Null when nothing is stored. Throws when what is stored cannot be decoded.
Json ReadRecordJson(std::string_view a_key);
/// What is stored there and this run has not read is kept aside first if a_readBack throws on it.
void WriteRecordJson(std::string_view a_key, const Json& a_record, void (*a_readBack)(const Json&));
void LogDamagedRecord(std::string_view a_key, const std::exception& a_error);
}  // namespace detail

/// A record that cannot be decoded is logged, and counts as absent.
template <class Record>
std::optional<Record> LoadRecord(std::string_view a_key) {
    try {
        return detail::ReadRecordJson(a_key).As<std::optional<Record>>();
    } catch (const std::exception& error) {
        detail::LogDamagedRecord(a_key, error);
        return std::nullopt;
    }
}

/// Without a record, whatever is stored stays. What LoadRecord could not use is kept aside before the first write.
template <class Record>
void SaveRecord(std::string_view a_key, const std::optional<Record>& a_record) {
    if (a_record)
        detail::WriteRecordJson(a_key, ToJsonTree(*a_record),
                                [](const Json& a_stored) { a_stored.As<std::optional<Record>>(); });
}

}  // namespace Tarvex
