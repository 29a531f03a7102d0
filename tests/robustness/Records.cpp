/*
 * Builds healthy stored records, seals and opens them in their stored form, and makes damaged
 * variants of JSON texts. Envelopes turns the texts of GameRecords and ProgressionRecords into
 * preference values, with keys it makes from the Content settings. The damaging functions all go
 * through Rewrite, which walks a parsed text and asks a callback what to put in a value's place.
 * CountAbsurdVariants and AbsurdVariant depend on walking in the same order, so that an index
 * below the count names exactly one swap.
 */
#include "tests/robustness/Records.h"

#include <fmt/format.h>

#include <functional>

#include "platform/Content.h"
#include "toolkit/core/Persistence.h"
#include "toolkit/core/XOREncryption.h"

using enum Record::EForm;

namespace {

// SealAll stores this under identifierKey and m_gameKey starts with it, so a sealed state carries
// the identifier that its enciphered records were sealed with.
constexpr const char* kIdentifier = "0f8fad5b-d9cb-469f-a165-70867728950e";

// The continentCode 1 is the mode that Map gets for SkyMapEUROPE; the 2 in continentByOpenIdx is
// the one for SkyMapASIA.
constexpr const char* kProfile = R"({
    "created": "2026-03-01T09:00:00Z", "lastOnline": "2026-03-01T09:00:00Z", "inv": {"Data": null}, "continentCode": 1,
    "continentsData": {"EUROPE": 40.0, "ASIA": 40.0}, "continentByOpenIdx": [1, 2], "tutorStep": 5, "playerName": "Ada",
    "IsNew": false})";

/// Both countries of the first zone, complete.
std::string Map(int a_mode) {
    // Argument 0 is the country's index and the sector of each star, so country 1 links its own
    // stars 0 and 2 to its own star 1. Star 1 has no entry and appears only as their partner.
    // Doubled braces come out of fmt as single ones.
    const auto country = [](int a_index, std::string_view a_code) {
        return fmt::format(R"({{"countryCode": "{1}", "childIdx": {0}, "zoneIdx": 0, "levelByOpened": {0}, "stars": [
            {{"lvl": 2, "sectorID": {0}, "starID": 0, "connectedStars": [{{"sectorID": {0}, "starID": 1}}]}},
            {{"lvl": 0, "sectorID": {0}, "starID": 2, "connectedStars": [{{"sectorID": {0}, "starID": 1}}]}}]}})",
                           a_index, a_code);
    };
    return fmt::format(R"({{"continentCode": {}, "userSectors": [{}, {}], "zonesBought": [0], "isCompleted": true,
        "exitSaveTime": "2026-03-10T11:59:50Z", "softNum": {{"id": "SOFT", "amount": 50000}},
        "lastConnectedSector": 1}})",
                       a_mode, country(0, "PT"), country(1, "ES"));
}

// The two KEYs go with the two complete countries of Map: with zone 0 alone bought nothing is
// spent, so CheckKeys would compare 2 + 0 with 2. Whoever changes one must change the other.
constexpr const char* kInventory = R"({"Data": {
    "Resource": {"SOFT": {"type": "Resource", "id": "SOFT", "amount": 100000, "max": 0},
                 "KEY": {"type": "Resource", "id": "KEY", "amount": 2, "max": 0}},
    "Boost": {"SPEED": {"type": "Boost", "id": "SPEED", "amount": 1, "max": 0},
              "INCOME": {"type": "Boost", "id": "INCOME", "amount": 2, "max": 0}}}})";

std::string Result(int a_day) {
    // The day is padded to two digits, so 9 gives 03/09/2026.
    return fmt::format(R"({{"userBestTime": 70, "completedSectors": 5, "startEventTime": "03/{:02}/2026 00:00:00",
                           "playerName": null, "Place": 0}})",
                       a_day);
}

std::string Board() {
    // The resize adds nine copies of the short row after Vega's. The 70 of Result lies between 60
    // and 80, so just one row is better than the player's.
    std::vector<std::string> rows{R"({"userBestTime": 60, "completedSectors": 5, "playerName": "Vega", "Place": 0})"};
    rows.resize(10, R"({"userBestTime": 80})");
    return fmt::format(R"({{"bestList": [{}], "lastKnownPlayerPlace": 1, "lastKnownPlayerProgress": 5}})",
                       fmt::join(rows, ","));
}

// The lists are static because AbsurdVariant hands Rewrite pointers into them. There are 10 values
// for a number, 8 for a text, 5 for an array, 3 for an object and 2 for other kinds. Adding or
// removing one shifts the indices of AbsurdVariant.
const std::vector<Json>& AbsurdValues(Json::EKind a_kind) {
    // Returns a copy, since the parsed text that the values belong to is gone after the call.
    const auto list = [](const std::string& a_json) { return Json::Parse(a_json).Values(); };
    static const auto kNumbers =
        list(R"([0, -1, 9, 77, 2147483647, -2147483648, 3e38, "NaN", null, )" + std::string(20'000, '9') + "]");
    // The raw string ends with the quote that opens the long text, and the last piece closes it.
    static const auto kTexts =
        list(R"(["", "KEY", "9999-12-31T23:59:59Z", "0001-01-01T00:00:00+14:00", "12/31/9999 23:59:59",
                 "{0}<b>%s\u0000\n", null, ")" +
             std::string(20'000, 'W') + "\"]");
    static const auto kArrays = list("[[], [null], [{}], [8], null]");
    static const auto kObjects = list(R"([{}, {"77": null}, null])");
    static const auto kOthers = list("[true, false]");

    switch (a_kind) {
        case Json::EKind::INTEGER:
        case Json::EKind::REAL:
            return kNumbers;
        case Json::EKind::STRING:
            return kTexts;
        case Json::EKind::ARRAY:
            return kArrays;
        case Json::EKind::OBJECT:
            return kObjects;
        default:
            return kOthers;
    }
}

/// Offers each value to a_swap, outer ones first, which gives what is to stand in its place or else null.
Json Rewrite(const Json& a_value, const std::function<const Json*(const Json&)>& a_swap) {
    // What is swapped in is not walked, so its own members are never offered to a_swap.
    if (const Json* swapped = a_swap(a_value))
        return *swapped;
    // Scalars and empty containers are returned whole: the loop below would add nothing to the
    // copy that makes it an array or an object.
    if (a_value.Values().empty())
        return a_value;

    Json copy;
    for (size_t i = 0; i < a_value.Values().size(); ++i) {
        Json member = Rewrite(a_value.Values()[i], a_swap);
        // An array has no names; an object's names run parallel to its values, so members keep
        // their order.
        a_value.Names().empty() ? copy.Append(std::move(member)) : copy.Add(a_value.Names()[i], std::move(member));
    }
    return copy;
}

}  // namespace

std::string Record::StoredKey() const {
    return form == ENCIPHERED ? Orlix::Persistence::EncryptedKey(key) : key;
}

const std::vector<Record>& GameRecords() {
    // Built once, on the first call. Enciphered and SDK texts are JSON, hence the inner quotes
    // around their dates, while the dates of TEXT records stand bare. Result(10) is the event of
    // the current day and Result(9) that of the day before.
    static const std::vector<Record> kRecords{
        {"UserData", ENCIPHERED, kProfile},
        {"SkyMapEUROPE", ENCIPHERED, Map(1)},
        {"SkyMapInvEUROPE", ENCIPHERED, kInventory},
        {"SkyMapASIA", ENCIPHERED, Map(2)},
        {"SkyMapInvASIA", ENCIPHERED, kInventory},
        {"BoostElapsedTime", ENCIPHERED, R"("2026-03-10T12:02:00Z")"},
        {"BoostSavedCoeff", ENCIPHERED, "3"},
        {"ToggleSFX", ENCIPHERED, "1"},
        {"ToggleMusic", ENCIPHERED, "1"},
        {"ToggleHaptic", ENCIPHERED, "1"},
        {"BestEventTime", ENCIPHERED, Result(10)},
        {"PrevBestEventTime", ENCIPHERED, Result(9)},
        {"TopTenBest", ENCIPHERED, Board()},
        {"PrevTopTenBest", ENCIPHERED, Board()},
        {"RateUsResult", ENCIPHERED, "-1"},
        {"RateUsLastShow", ENCIPHERED, R"("03/01/2026 10:00:00")"},

        {"afattrdataset", SDK, R"({"cooldownGeneral": 300, "cooldownSession": 60, "cooldownBetween": 120,
            "tutorialRequired": false, "generalStart": "0001-01-01T00:00:00", "generalCooldownPlaytimeRemained": 0.0,
            "tutorialCompleted": false})"},
        {"afrofdataset", SDK, R"({"monetizationNetworks": ["netA", "netB"]})"},
        {"playtimedata", SDK, R"({"rewardsCounter": 3, "intersCounter": 1, "prevSessionsPlaytime": 1000.5})"},

        {"VISITED_TIME", TEXT, R"({"visitedTimes": [0, 4]})"},
        {"LAST_ACTIVE_TIME", TEXT, "03/10/2026 09:00"},
        {"LastShownEventPanelTime", TEXT, "03/10/2026 09:00"},
        {"LocalInstallTime", TEXT, "2026-03-01 09:00:00"},
        {"LANG", INTEGER, "0"},
        {"SFXOnOff", INTEGER, "1"},
        {"BGMusicOnOff", INTEGER, "1"},
        {"VibrOnOff", INTEGER, "1"},
        {"VIBRO_ONOFF", INTEGER, "1"},
        {"UserAcceptTerms", INTEGER, "1"},
        {"LocalConsentAnswer", INTEGER, "1"},
        {"SOUND_VOLUME", REAL, "1"},
        {"BG_MUSIC_VOLUME", REAL, "1"},
        {"LastActiveSFXVolume", REAL, "1"},
        {"LastActiveBGVolume", REAL, "1"},
    };
    return kRecords;
}

const std::vector<Record>& ProgressionRecords() {
    static const std::vector<Record> kRecords{
        {"Road", ENCIPHERED,
         R"({"currentLevel": 1, "currentProgress": {"x": 10, "y": 25, "z": 40}, "unclaimedReward": [1]})"},
        {"Stats", ENCIPHERED, R"({"fData": {"Wins": 3.0}, "sData": {"DateTime_Created": "2026-03-01T09:00:00Z"}})"},
        {"QUESTS", ENCIPHERED, R"({"states": [{"id": "QUEST_EARN", "completeRewardClaimed": false,
            "claimRewardClaimed": false, "progress": [{"type": "Resource", "id": "SOFT", "amount": 5, "max": 50}]}]})"},
        {"LootBoxesSaveKey", ENCIPHERED, R"({"simultaneousOpeningBoxesCount": 1, "slots": [null,
            {"id": "WOOD", "openConditions": {"amount": 2, "max": 10}, "gachaId": "G", "state": 3,
             "timeLabel": "2026-03-10T11:59:00Z", "rewardAmount": 3}]})"},
    };
    return kRecords;
}

Envelopes::Envelopes(const Content& a_content)
    : identifierKey(a_content.Setting<std::string>("userKeyName")),
      m_gameKey(kIdentifier + a_content.Setting<std::string>("cipherSuffix")),
      m_sdkKey(a_content.Setting<std::string>("sdkRecordKey")) {}

// The form comes from the record but the text from the caller, so that a damaged text can be
// stored in place of the healthy one. For INTEGER and REAL the text is read as a JSON number.
PreferenceValue Envelopes::Seal(const Record& a_record, std::string_view a_text) const {
    switch (a_record.form) {
        case ENCIPHERED:
            return XOREncryption::Encrypt(a_text, m_gameKey);
        case SDK:
            return XOREncryption::Encrypt(a_text, m_sdkKey);
        case INTEGER:
            return FromJson<int64_t>(a_text);
        case REAL:
            return FromJson<double>(a_text);
        default:
            return std::string(a_text);
    }
}

PreferenceValues Envelopes::SealAll(const std::vector<Record>& a_records) const {
    PreferenceValues values{{identifierKey, kIdentifier}};
    for (const Record& record : a_records)
        values[record.StoredKey()] = Seal(record, record.text);
    return values;
}

// Undoes Seal for SDK and enciphered records only, as each form but SDK is taken for enciphered.
// It wants the record's plain key, and throws if the state lacks it or holds something other than
// a string there.
std::string Envelopes::Open(const PreferenceValues& a_values, std::string_view a_key, Record::EForm a_form) const {
    if (a_form == SDK)
        return XOREncryption::Decrypt(std::get<std::string>(a_values.at(std::string(a_key))), m_sdkKey);
    return XOREncryption::Decrypt(std::get<std::string>(a_values.at(Orlix::Persistence::EncryptedKey(a_key))),
                                  m_gameKey);
}

// The callback gives null each time, so the whole text is walked and the sizes of the lists add
// up. The afrofdataset record has an object, an array and two texts: 3 + 5 + 2 * 8 = 24.
size_t CountAbsurdVariants(std::string_view a_json) {
    size_t count = 0;
    try {
        Rewrite(Json::Parse(a_json), [&](const Json& a_value) {
            count += AbsurdValues(a_value.Kind()).size();
            return nullptr;
        });
    } catch (const JsonError&) {
        return 0;
    }
    return count;
}

// Each value claims the next run of indices as the walk meets it. In afrofdataset the object has 0
// to 2, the array 3 to 7, "netA" 8 to 15 and "netB" 16 to 23, so index 9 turns "netA" into "KEY".
// An index from the count upwards swaps nothing.
std::string AbsurdVariant(std::string_view a_json, size_t a_index) {
    size_t passed = 0;
    const auto swap = [&](const Json& a_value) {
        const std::vector<Json>& values = AbsurdValues(a_value.Kind());
        const size_t first = std::exchange(passed, passed + values.size());
        // After the swap passed is greater than a_index, so no later value can match, even though
        // the members of the swapped one were not counted.
        return a_index >= first && a_index < passed ? &values[a_index - first] : nullptr;
    };
    return Rewrite(Json::Parse(a_json), swap).ToString();
}

std::string WithAllValues(std::string_view a_json, std::string_view a_number, std::string_view a_text) {
    // The number is parsed as JSON, while the text is taken as it is, without quotes.
    const Json number = Json::Parse(a_number), text = a_text;
    const auto swap = [&](const Json& a_value) -> const Json* {
        if (a_value.Kind() == Json::EKind::STRING)
            return &text;
        return a_value.Kind() == Json::EKind::INTEGER || a_value.Kind() == Json::EKind::REAL ? &number : nullptr;
    };
    return Rewrite(Json::Parse(a_json), swap).ToString();
}

std::string WithWrongKinds(std::string_view a_json) {
    // Since Rewrite does not walk what it swaps in, the 0 in the list stays a number: {"a": 1,
    // "b": "x"} becomes {"a": [0], "b": {}}. Booleans and nulls are kept.
    const Json list = Json::Parse("[0]"), object = Json::Object();
    const auto swap = [&](const Json& a_value) -> const Json* {
        if (a_value.Kind() == Json::EKind::STRING)
            return &object;
        return a_value.Kind() == Json::EKind::INTEGER || a_value.Kind() == Json::EKind::REAL ? &list : nullptr;
    };
    return Rewrite(Json::Parse(a_json), swap).ToString();
}
