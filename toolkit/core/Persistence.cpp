#include "toolkit/core/Persistence.h"

#include <algorithm>
#include <set>

#include "platform/Content.h"
#include "platform/Log.h"
#include "platform/PerApp.h"
#include "platform/Preferences.h"
#include "toolkit/core/Saturating.h"
#include "toolkit/core/StoredMoment.h"
#include "toolkit/core/XOREncryption.h"

namespace Orlix {

namespace {

namespace SaveKeys = Constants::SaveKeys;

constexpr std::string_view kVibrationKey = "VibrOnOff";
constexpr std::string_view kSoundsKey = "SFXOnOff";
constexpr std::string_view kMusicKey = "BGMusicOnOff";
constexpr double kMinutesBetweenVisits = 30;
constexpr int kDefaultVisitHour = 11;

Preferences& Prefs() {
    return Service<Preferences>();
}

/// The records that this run has read, kept aside or written, and so may write over.
PerApp<std::set<std::string, std::less<>>> s_checkedRecords;

std::optional<VisitedTimesWrapper> LoadVisits() {
    // A number is no histogram either.
    const std::string text = Prefs().Has(SaveKeys::VISITED_TIME) ? Prefs().GetString(SaveKeys::VISITED_TIME, "?") : "";
    try {
        if (!text.empty())
            return FromJson<std::optional<VisitedTimesWrapper>>(text);
    } catch (const JsonError& error) {
        Log::Error("{}: {}; it is kept as {}", SaveKeys::VISITED_TIME, error.what(),
                   Prefs().KeepAside(SaveKeys::VISITED_TIME));
    }
    return std::nullopt;
}

/// Keeps the stored text of a record aside if it cannot be read back as its reader would. Plain when there is no
/// cipher key.
void KeepAsideUnlessReads(std::string_view a_preference, const std::string& a_cryptoKey,
                          const std::function<void(const Json&)>& a_readBack) {
    try {
        const std::string text = Persistence::GetRecordText(a_preference);
        if (!text.empty())
            a_readBack(Json::Parse(a_cryptoKey.empty() ? text : XOREncryption::Decrypt(text, a_cryptoKey)));
    } catch (const std::exception& error) {
        Log::Error("The saved record under {} cannot be read: {}; it is kept as {}", a_preference, error.what(),
                   Prefs().KeepAside(a_preference));
    }
}

}  // namespace

Constants::ELang Persistence::ELang() {
    return static_cast<Constants::ELang>(Prefs().GetInt(SaveKeys::LANG));
}

void Persistence::SetELang(Constants::ELang a_lang) {
    Prefs().SetInt(SaveKeys::LANG, static_cast<int>(a_lang));
}

int Persistence::Vibration() {
    return Prefs().GetInt(kVibrationKey, 0);
}

void Persistence::SetVibration(int a_value) {
    Prefs().SetInt(kVibrationKey, a_value);
}

int Persistence::Sounds() {
    return Prefs().GetInt(kSoundsKey, 1);
}

void Persistence::SetSounds(int a_value) {
    Prefs().SetInt(kSoundsKey, a_value);
}

int Persistence::BGMusic() {
    return Prefs().GetInt(kMusicKey, 1);
}

void Persistence::SetBGMusic(int a_value) {
    Prefs().SetInt(kMusicKey, a_value);
}

DateTime Persistence::GetTimeFromPersist(std::string_view a_dtString, bool a_saveSeconds) {
    const auto time = DateTime::ParseExact(a_dtString, a_saveSeconds ? DTFormatSec : DTFormat);
    if (!time && !a_dtString.empty())
        Log::Info("Error parsing Time!");
    return time.value_or(DateTime::MinValue());
}

DateTime Persistence::GetTimeFromPersistByKey(std::string_view a_key, bool a_saveSeconds) {
    // A number is no time either.
    const std::string text = Prefs().Has(a_key) ? Prefs().GetString(a_key, "?") : "";
    const DateTime time = GetTimeFromPersist(text, a_saveSeconds);
    if (time == DateTime::MinValue() && !text.empty())
        Prefs().KeepAside(a_key);  // The line that GetTimeFromPersist logs is no error, and is as the game has it.
    return time;
}

void Persistence::SaveTimeToPersist(std::string_view a_key, DateTime a_dt, bool a_saveSeconds) {
    Prefs().SetString(a_key, a_dt.Format(a_saveSeconds ? DTFormatSec : DTFormat));
}

bool Persistence::IsFirstTimePlaying() {
    return !Prefs().Has(SaveKeys::LAST_ACTIVE_TIME);
}

DateTime Persistence::GetLastActiveTime() {
    const DateTime stored = GetTimeFromPersistByKey(SaveKeys::LAST_ACTIVE_TIME);
    // It is set to the moment of a visit, never later, and no visit counts until half an hour after it.
    const DateTime last = BoundStoredMoment(SaveKeys::LAST_ACTIVE_TIME, stored, TimeSpan(), DateTime::Now());
    if (last != stored)
        SaveTimeToPersist(SaveKeys::LAST_ACTIVE_TIME, last);
    return last;
}

void Persistence::AddVisitedTime(DateTime a_time) {
    const DateTime now = DateTime::Now();
    if ((now - GetLastActiveTime()).TotalMinutes() < kMinutesBetweenVisits)
        return;

    VisitedTimesWrapper visits = LoadVisits().value_or(VisitedTimesWrapper());
    visits.visitedTimes.resize(VisitedTimesWrapper::kHours);
    int& count = visits.visitedTimes[a_time.Hour()];
    count = SaturatingAdd(count, 1);
    Prefs().SetString(SaveKeys::VISITED_TIME, ToJson(visits));
    SaveTimeToPersist(SaveKeys::LAST_ACTIVE_TIME, now);
}

int Persistence::GetMostVisitedTime() {
    auto visits = LoadVisits();
    if (!visits)
        return kDefaultVisitHour;
    std::vector<int>& counts = visits->visitedTimes;
    counts.resize(VisitedTimesWrapper::kHours);
    return static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

std::string Persistence::EncryptedKey(std::string_view a_key) {
    return std::string(a_key) + "_cr";
}

std::string Persistence::GetRecordText(std::string_view a_preference) {
    const std::string text = Prefs().GetString(a_preference);
    // Only a value that is no text reads as whichever default is asked for.
    if (text.empty() && Prefs().Has(a_preference) && !Prefs().GetString(a_preference, "default").empty())
        throw std::runtime_error("it is a number, not a text");
    return text;
}

void Persistence::DeleteEncrypted(std::string_view a_key) {
    Prefs().Delete(EncryptedKey(a_key));
}

std::string Persistence::CryptoKey() {
    const std::string userKey = SaveKeys::USER_KEY();
    if (!Prefs().Has(userKey))
        Prefs().SetString(userKey, NewGuid());
    return Prefs().GetString(userKey) + Setting("cipherSuffix");
}

void Persistence::ReadRecord(std::string_view a_key, const std::function<void(const Json&)>& a_read) {
    // Older versions kept plain JSON under the bare key. It counts until the record is next saved.
    const std::string plain = Prefs().GetString(a_key);
    try {
        if (!plain.empty())
            a_read(Json::Parse(plain));
        else if (const std::string enciphered = GetRecordText(EncryptedKey(a_key)); !enciphered.empty())
            a_read(Json::Parse(XOREncryption::Decrypt(enciphered, CryptoKey())));
    } catch (const std::exception& error) {
        // Its next save writes over it, and it may yet be mended by hand: with a lost identifier nothing else is wrong.
        const std::string aside = Prefs().KeepAside(plain.empty() ? EncryptedKey(a_key) : std::string(a_key));
        Log::Error("The saved record {} cannot be read: {}; it is kept as {}", a_key, error.what(), aside);
    }
    if (plain.empty())  // Else the enciphered form has not been looked at.
        s_checkedRecords->emplace(a_key);
}

void Persistence::KeepAsideUnusable(std::string_view a_key, std::string_view a_why) {
    const std::string preference = Prefs().GetString(a_key).empty() ? EncryptedKey(a_key) : std::string(a_key);
    Log::Error("The saved record {} cannot be used: {}; it is kept as {}", a_key, a_why, Prefs().KeepAside(preference));
}

void Persistence::WriteRecord(std::string_view a_key, std::string_view a_json,
                              const std::function<void(const Json&)>& a_readBack) {
    const std::string cryptoKey = CryptoKey();
    // A record that this run has not read, such as another map's, may be one that cannot be read.
    if (s_checkedRecords->emplace(a_key).second) {
        KeepAsideUnlessReads(a_key, {}, a_readBack);
        KeepAsideUnlessReads(EncryptedKey(a_key), cryptoKey, a_readBack);
    }
    Prefs().SetString(EncryptedKey(a_key), XOREncryption::Encrypt(a_json, cryptoKey));
    Prefs().Delete(a_key);
}

}  // namespace Orlix
