#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Json.h"
#include "toolkit/core/Constants.h"

namespace Orlix {

/// Visits counted by hour of the day.
struct VisitedTimesWrapper {
    static constexpr size_t kHours = 24;

    std::vector<int> visitedTimes = std::vector<int>(kHours);

    JSON_RECORD(VisitedTimesWrapper, visitedTimes)
};

/// The toolkit's front of the preference store, through which every saved record passes.
class Persistence {
public:
    static constexpr std::string_view DTFormat = "MM/dd/yyyy HH:mm";
    static constexpr std::string_view DTFormatSec = "MM/dd/yyyy HH:mm:ss";

    static Constants::ELang ELang();
    static void SetELang(Constants::ELang a_lang);
    static int Vibration();
    static void SetVibration(int a_value);
    static int Sounds();
    static void SetSounds(int a_value);
    static int BGMusic();
    static void SetBGMusic(int a_value);

    /// The minimum date-time for an empty text, and, with a log line, for one that does not parse.
    static DateTime GetTimeFromPersist(std::string_view a_dtString, bool a_saveSeconds = false);
    static DateTime GetTimeFromPersistByKey(std::string_view a_key, bool a_saveSeconds = false);
    static void SaveTimeToPersist(std::string_view a_key, DateTime a_dt, bool a_saveSeconds = false);

    static bool IsFirstTimePlaying();
    /// The local time of the last counted visit.
    static DateTime GetLastActiveTime();
    /// Counts a visit at that time's hour, unless one was counted in the last half hour.
    static void AddVisitedTime(DateTime a_time);
    /// The hour with the most visits; 11 when nothing is recorded.
    static int GetMostVisitedTime();

    /// The stored record; the default when there is none, and, with an error line, when it is damaged.
    /// For a record that may be missing, ask for an optional or a pointer: a stored null reads as an empty one.
    template <class T>
    static T GetEncrypted(std::string_view a_key, T a_defaultValue = T()) {
        ReadRecord(a_key, [&](const Json& a_stored) { a_defaultValue = ReadAs<T>(a_stored); });
        return a_defaultValue;
    }

    /// What is stored there and this run has not read is kept aside first if GetEncrypted<T> could not read it.
    template <class T>
    static void SaveEncrypted(std::string_view a_key, const T& a_data) {
        WriteRecord(a_key, ToJson(a_data), [](const Json& a_stored) { ReadAs<T>(a_stored); });
    }

    /// Keeps the stored record whole under "<preference>.unreadable", with an error line, for a reader that reads it
    /// as its type but cannot use it and falls back to a default, before that default is saved over it.
    static void KeepAsideUnusable(std::string_view a_key, std::string_view a_why);

    static void DeleteEncrypted(std::string_view a_key);
    /// The preference under which a record is kept.
    static std::string EncryptedKey(std::string_view a_key);
    /// The text of a preference that holds a record; empty when it is absent. Throws when it holds a number.
    static std::string GetRecordText(std::string_view a_preference);

private:
    /// Throws on what is no T.
    template <class T>
    static T ReadAs(const Json& a_stored) {
        if (a_stored.IsNull() && !JsonDetail::kNullable<T>)
            throw std::runtime_error("it is null");
        return a_stored.As<T>();
    }

    static std::string CryptoKey();
    static void ReadRecord(std::string_view a_key, const std::function<void(const Json&)>& a_read);
    /// a_readBack throws on a stored record that the reader of this kind of record cannot use.
    static void WriteRecord(std::string_view a_key, std::string_view a_json,
                            const std::function<void(const Json&)>& a_readBack);
};

}  // namespace Orlix
