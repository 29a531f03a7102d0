#include "sdk/SavedRecord.h"

#include <set>

#include "platform/Content.h"
#include "platform/Log.h"
#include "platform/PerApp.h"
#include "platform/Preferences.h"
#include "toolkit/core/Persistence.h"

namespace Tarvex {
namespace {

/// The records that this run has read, kept aside or written, and so may write over.
PerApp<std::set<std::string, std::less<>>> s_checkedRecords;

std::string RecordKey() {
    return Setting("sdkRecordKey");
}

}  // namespace

Json detail::ReadRecordJson(std::string_view a_key) {
    const std::string stored = Orlix::Persistence::GetRecordText(a_key);
    return stored.empty() ? Json() : Json::Parse(XOREncryption::Decrypt(stored, RecordKey()));
}

void detail::WriteRecordJson(std::string_view a_key, const Json& a_record, void (*a_readBack)(const Json&)) {
    // A record that this run has not read may be one that cannot be read.
    if (s_checkedRecords->emplace(a_key).second) {
        try {
            a_readBack(ReadRecordJson(a_key));
        } catch (const std::exception& error) {
            LogDamagedRecord(a_key, error);
        }
    }
    Service<Preferences>().SetString(a_key, XOREncryption::Encrypt(a_record.ToString(), RecordKey()));
}

void detail::LogDamagedRecord(std::string_view a_key, const std::exception& a_error) {
    Log::Error("[Tarvex] The saved record {} cannot be read: {}; it is kept as {}", a_key, a_error.what(),
               Service<Preferences>().KeepAside(a_key));
    s_checkedRecords->emplace(a_key);
}

}  // namespace Tarvex
