#include "sdk/SavedRecord.h"

#include "platform/Content.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "toolkit/core/Persistence.h"

namespace Tarvex {
namespace {

std::string RecordKey() {
    return Setting("sdkRecordKey");
}

}  // namespace

Json detail::ReadRecordJson(std::string_view a_key) {
    const std::string stored = Orlix::Persistence::GetRecordText(a_key);
    return stored.empty() ? Json() : Json::Parse(XOREncryption::Decrypt(stored, RecordKey()));
}

void detail::WriteRecordJson(std::string_view a_key, const Json& a_record) {
    Service<Preferences>().SetString(a_key, XOREncryption::Encrypt(a_record.ToString(), RecordKey()));
}

void detail::LogDamagedRecord(std::string_view a_key, const std::exception& a_error) {
    Log::Error("[Tarvex] The saved record {} cannot be read: {}", a_key, a_error.what());
}

}  // namespace Tarvex
