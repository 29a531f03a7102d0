/*
 * Tests how records are saved as enciphered preference texts, read back, and kept aside when they
 * cannot be read. The fixture stores the settings and an identifier before the application starts,
 * and Enciphered() builds its key from the same two pieces, so a test can plant a record without
 * saving it. The tests write raw values through Prefs(), load or save through Persistence, and
 * then examine the stored values and the log. Restart() begins a new run, which has read nothing
 * yet. The last group covers stored times and the count of visits by hour.
 */
#include "toolkit/core/Persistence.h"

#include <gmock/gmock.h>

#include "platform/Content.h"
#include "tests/support/Driver.h"
#include "toolkit/core/XOREncryption.h"
#include "toolkit/data/BigNum.h"
#include "toolkit/data/ItemStore.h"

using namespace Orlix;
using namespace std::chrono_literals;

namespace {

// The enciphered texts below were worked out from these, apart from the code under test.
constexpr std::string_view kInstallId = "01234567-89ab-cdef-0123-456789abcdef";
// The first entry names the preference that holds the identifier; the second is appended to that
// identifier to form the key.
constexpr std::string_view kSettings = R"({"userKeyName": "INSTALL01", "cipherSuffix": "Suffix#2024"})";

class SavedRecords : public testing::Test {
protected:
    SavedRecords() {
        app.ContentFiles().Override("settings.json", std::string(kSettings));
        app.Prefs().SetString("INSTALL01", kInstallId);
        app.Start();
    }

    static std::string Enciphered(std::string_view a_json) {
        return XOREncryption::Encrypt(a_json, std::string(kInstallId) + "Suffix#2024");
    }

    Driver app;
};

}  // namespace

TEST(XOREncryption, WorksOnUtf8Bytes) {
    EXPECT_EQ(XOREncryption::Encrypt("Звезда ★!", "kéy"), "u1R5y7t2ec67d3nJSyEx/Eo=");
    EXPECT_EQ(XOREncryption::Decrypt("u1R5y7t2ec67d3nJSyEx/Eo=", "kéy"), "Звезда ★!");
    // Deciphered bytes that are not valid UTF-8 come out as replacement characters and raise no
    // error.
    EXPECT_EQ(XOREncryption::Decrypt("CpSo", "k"), "a\uFFFD\uFFFD");
    // In turn: a length that is no multiple of four, padding before the end, too much padding and
    // a character outside the Base64 alphabet.
    for (const char* text : {"abc", "ab=c", "a===", "ab*d"})
        EXPECT_THROW(XOREncryption::Decrypt(text, "k"), std::invalid_argument) << text;
    EXPECT_THROW(XOREncryption::Encrypt("text", ""), std::invalid_argument);
}

TEST_F(SavedRecords, AreStoredInTheExactForm) {
    ItemStore inventory;
    inventory.Add(Item{"Resource", "KEY", 3});
    Persistence::SaveEncrypted("Inventory", inventory);
    Persistence::SaveEncrypted("ToggleSFX", 5);

    // {"Data":{"Resource":{"KEY":{"type":"Resource","id":"KEY","amount":3,"max":0,"TypeIDPair":"Resource_KEY"}}}}
    EXPECT_EQ(app.Prefs().GetString("Inventory_cr"),
              "SxN2UkBUFA1WGmsEEUIWFgYDDwpKEHhobRcMTBpNGBIGRl9EARAVCRwKQFcSHhZZVRAJFn5zbg8UGwAPQhYKEUQXAx0QXkxMFwwHFBs1"
              "GxMBLCIDFA8US0IBYFVBW0VDUVZrfnNuD0VEHB8=");
    // One byte: the digit 5 is 0x35, the key begins with the digit 0, which is 0x30, and their XOR
    // is 0x05, in Base64 BQ==.
    EXPECT_EQ(app.Prefs().GetString("ToggleSFX_cr"), "BQ==");
}

TEST_F(SavedRecords, ReadBackEqualAfterARestart) {
    // A number of 81 digits, beyond the built-in integer types, must come back digit for digit.
    const BigNum fortune{"SOFT", BigInt::Pow(7, 95)};
    // The eighth of a second shows that fractions of a second are kept.
    const DateTime moment = DateTime::UtcNow().AddSeconds(0.125);
    Persistence::SaveEncrypted("Wallet", fortune);
    Persistence::SaveEncrypted("Moment", moment);
    Persistence::SaveEncrypted("Nothing", std::optional<BigNum>());
    app.Restart();

    EXPECT_EQ(Persistence::GetEncrypted<BigNum>("Wallet"), fortune);
    EXPECT_EQ(Persistence::GetEncrypted<DateTime>("Moment"), moment);
    // A stored empty optional is a value of its own, so it wins over the default; only an absent
    // key gives the default.
    EXPECT_EQ(Persistence::GetEncrypted("Nothing", std::optional(fortune)), std::nullopt);
    EXPECT_EQ(Persistence::GetEncrypted("Absent", 7), 7);
    EXPECT_TRUE(app.log.Lines().empty());
}

TEST_F(SavedRecords, APlainValueWinsUntilTheNextSave) {
    Persistence::SaveEncrypted("Toggle", 5);
    app.Prefs().SetString("Toggle", "3");
    EXPECT_EQ(Persistence::GetEncrypted("Toggle", 1), 3);

    // Saving has to remove the plain entry, as it would otherwise go on hiding the new 4 behind
    // the old 3.
    Persistence::SaveEncrypted("Toggle", 4);
    EXPECT_FALSE(app.Prefs().Has("Toggle"));
    EXPECT_EQ(Persistence::GetEncrypted("Toggle", 1), 4);
}

TEST_F(SavedRecords, EveryKindOfDamageGivesTheWholeDefaultAndOneErrorLine) {
    const BigNum fallback{"DEFAULT", 1};
    // Several of these texts contain a readable id, but the result must equal the fallback as a
    // whole and mix in no SOFT. The last one opens 50,000 nested arrays, which a parser without a
    // depth limit could answer with a stack overflow.
    const std::pair<const char*, std::string> cases[] = {
        {"Wallet", "{plain but broken"},
        {"Wallet_cr", "not Base64!"},
        {"Wallet_cr", XOREncryption::Encrypt(R"({"id":"SOFT"})", "another key")},
        {"Wallet_cr", Enciphered(R"({"id":"SOFT","amou)")},
        {"Wallet_cr", Enciphered(R"({"id":"SOFT","amount":"lots"})")},
        {"Wallet_cr", Enciphered("null")},
        {"Wallet_cr", Enciphered(std::string(50'000, '['))},
    };
    for (const auto& [key, text] : cases) {
        app.log.Clear();
        app.Prefs().SetString(key, text);
        EXPECT_EQ(Persistence::GetEncrypted("Wallet", fallback), fallback) << text;
        ASSERT_EQ(app.log.Errors().size(), 1u) << text;

        // The line names where the damaged text is kept, and the next save leaves it there.
        const std::string& line = app.log.Errors().front();
        // The log line ends with the name of the copy, so the text after the last space is that
        // key. Copies from earlier rounds are not removed, which is why only the start of the name
        // is checked.
        const std::string aside = line.substr(line.rfind(' ') + 1);
        EXPECT_THAT(aside, testing::StartsWith(key + std::string(".unreadable"))) << line;
        Persistence::SaveEncrypted("Wallet", BigNum{"SOFT", 2});
        app.Step();
        EXPECT_EQ(app.StoredValues().at(aside), PreferenceValue(text));
        app.Prefs().Delete("Wallet_cr");
    }

    app.log.Clear();
    app.Prefs().SetString("Wallet_cr", "");
    EXPECT_EQ(Persistence::GetEncrypted("Wallet", fallback), fallback);
    EXPECT_TRUE(app.log.Lines().empty()) << "an empty text is no damage";
    // A number where a text belongs does count as damage, unlike the empty text.
    app.Prefs().SetInt("Wallet_cr", 7);
    EXPECT_EQ(Persistence::GetEncrypted("Wallet", fallback), fallback);
    EXPECT_EQ(app.log.Errors().size(), 1u);
}

TEST_F(SavedRecords, ADamagedIdentifierCostsNoneOfTheRecordsItEnciphered) {
    for (const char* key : {"Wallet", "Map", "Profile"})
        Persistence::SaveEncrypted(key, BigNum{key, 5});
    app.Restart();
    // The texts as enciphered with the original identifier, to be compared with the copies at the
    // end.
    const PreferenceValues before = app.StoredValues();
    // With a number in the identifier's place, the next run can no longer decipher the three
    // records.
    app.Prefs().SetInt("INSTALL01", 7);
    app.Restart();

    // One record read first, the others written over unread.
    EXPECT_EQ(Persistence::GetEncrypted<BigNum>("Wallet"), BigNum());
    for (const char* key : {"Wallet", "Map", "Profile"})
        Persistence::SaveEncrypted(key, BigNum{key, 6});
    // Reading 6 after this restart requires the identifier that replaced the damaged one to have
    // been stored as well.
    app.Restart();

    for (const char* key : {"Wallet", "Map", "Profile"}) {
        EXPECT_EQ(Persistence::GetEncrypted<BigNum>(key).amount, 6);
        const std::string aside = Persistence::EncryptedKey(key) + ".unreadable";
        // The copy must be the old text unchanged, since only that could still be deciphered with
        // the old identifier.
        EXPECT_EQ(app.StoredValues().at(aside), before.at(Persistence::EncryptedKey(key))) << key;
        EXPECT_EQ(app.log.Count(fmt::format("is kept as {}", aside)), 1) << key;
    }
    EXPECT_EQ(app.log.Errors().size(), 3u);
}

TEST_F(SavedRecords, ALostIdentifierIsReplacedAndSavingWorksAgain) {
    Persistence::SaveEncrypted("Wallet", BigNum{"SOFT", 5});
    app.Prefs().Delete("INSTALL01");

    EXPECT_EQ(Persistence::GetEncrypted<BigNum>("Wallet"), BigNum());
    // The replacement is in place after a mere read, in lower-case groups of 8, 4, 4, 4 and 12 hex
    // digits.
    EXPECT_THAT(app.Prefs().GetString("INSTALL01"), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    Persistence::SaveEncrypted("Wallet", BigNum{"SOFT", 6});
    app.Restart();
    EXPECT_EQ(Persistence::GetEncrypted<BigNum>("Wallet").amount, 6);
}

TEST_F(SavedRecords, TimesAreTextsOfOneExactPattern) {
    // The stored pattern ends at the minute, so the 58 seconds are lost and the time reads back as
    // 23:59:00.
    Persistence::SaveTimeToPersist("When", DateTime(2024, 12, 31, 23, 59, 58));
    EXPECT_EQ(app.Prefs().GetString("When"), "12/31/2024 23:59");
    EXPECT_EQ(Persistence::GetTimeFromPersistByKey("When"), DateTime(2024, 12, 31, 23, 59));
    EXPECT_EQ(Persistence::GetTimeFromPersistByKey("Absent"), DateTime());
    EXPECT_TRUE(app.log.Lines().empty());

    // Asking for seconds makes the pattern stricter than the stored text. The whole read then
    // fails and gives the default time.
    EXPECT_EQ(Persistence::GetTimeFromPersistByKey("When", /*a_saveSeconds=*/true), DateTime());
    EXPECT_EQ(app.log.Count("Error parsing Time!"), 1);
}

TEST_F(SavedRecords, VisitsCountHalfAnHourFromTheLastCountedOne) {
    app.clock->SetUtcOffset(-10h);  // Two in the morning.
    EXPECT_EQ(Persistence::GetMostVisitedTime(), 11);
    // The visits fall at 02:00, 02:20, 02:31, 03:31 and 04:01. The one at 02:20 is too early;
    // 02:31 counts because it is 31 minutes after 02:00, the last counted visit, and exactly 30
    // minutes is enough at 04:01. Hours 2, 3 and 4 thus get 2, 1 and 1.
    for (const int minutesLater : {0, 20, 11, 60, 30}) {
        app.clock->Advance(minutesLater * 60);
        Persistence::AddVisitedTime(DateTime::Now());
    }

    EXPECT_EQ(app.Prefs().GetString("VISITED_TIME"),
              R"({"visitedTimes":[0,0,2,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})");
    EXPECT_EQ(app.Prefs().GetString("LAST_ACTIVE_TIME"), "03/10/2026 04:01");
    EXPECT_EQ(Persistence::GetMostVisitedTime(), 2);
}

TEST_F(SavedRecords, ADamagedHistogramOfVisitsIsMendedByTheNextVisit) {
    for (const char* text : {"{", "null", R"({"visitedTimes":[0]})"}) {
        // Each round makes its visit at the same moment, so with the last time still stored the
        // later rounds would fall within the half hour and count nothing.
        app.Prefs().Delete("LAST_ACTIVE_TIME");
        app.Prefs().SetString("VISITED_TIME", text);
        Persistence::AddVisitedTime(DateTime(2026, 1, 1, 23));
        EXPECT_EQ(Persistence::GetMostVisitedTime(), 23) << text;
    }
}

TEST_F(SavedRecords, AStoredNumberOfMillionsOfDigitsIsRefusedAndKept) {
    // Valid JSON apart from its size: one number of five million digits. The limit of 1000 digits
    // must refuse it, and the text must still be kept in full.
    const std::string visits = R"({"visitedTimes":[)" + std::string(5'000'000, '9') + "]}";
    app.Prefs().SetString("VISITED_TIME", visits);
    app.Prefs().SetInt("LAST_ACTIVE_TIME", 7);
    EXPECT_EQ(Persistence::GetMostVisitedTime(), 11);
    Persistence::AddVisitedTime(DateTime(2026, 1, 1, 9));
    EXPECT_EQ(Persistence::GetMostVisitedTime(), 9);

    EXPECT_EQ(app.Prefs().GetString("VISITED_TIME.unreadable"), visits);
    EXPECT_EQ(app.Prefs().GetInt("LAST_ACTIVE_TIME.unreadable"), 7);
    EXPECT_THAT(app.log.Errors().front(), testing::HasSubstr("an integer of more than 1000 digits"));
}

TEST_F(SavedRecords, ARecordThatCannotBeReadAsItsTypeIsKeptBeforeItIsWrittenOverUnread) {
    // Most of these are well-formed JSON of the wrong shape for a BigNum, so a check for valid
    // syntax alone would let them be overwritten.
    const std::pair<const char*, std::string> cases[] = {
        {"Wallet_cr", Enciphered(R"({"id":"SOFT","amount":"lots"})")},
        {"Wallet_cr", Enciphered(R"([{"id":"SOFT"}])")},
        {"Wallet_cr", Enciphered(R"("SOFT")")},
        {"Wallet_cr", Enciphered(R"({"id":{"SOFT":1},"amount":5})")},
        {"Wallet", R"({"id":"SOFT","amount":[5]})"},
        {"Wallet_cr", Enciphered("null")},
    };
    for (const auto& [key, text] : cases) {
        app.Restart();  // A new run, which has read nothing.
        app.log.Clear();
        app.Prefs().SetString(key, text);
        // Nothing has been read in this run, so the save itself must examine the old record before
        // replacing it.
        Persistence::SaveEncrypted("Wallet", BigNum{"SOFT", 2});
        app.Step();
        EXPECT_EQ(app.StoredValues().at(key + std::string(".unreadable")), PreferenceValue(text)) << text;
        EXPECT_EQ(app.log.Errors().size(), 1u) << text;
        // Both entries go, so that the next round can expect its copy under the same plain
        // .unreadable name.
        app.Prefs().Delete(key + std::string(".unreadable"));
        app.Prefs().Delete(key);
    }

    // What reads as the type is written over, as it was read.
    for (const char* json : {R"({"id":"SOFT","amount":5})", R"({"amount":5,"extra":[1]})"}) {
        // The second text lacks the id and has an unknown field; neither makes it unreadable, so
        // no copy is kept.
        app.Restart();
        app.log.Clear();
        app.Prefs().SetString("Wallet_cr", Enciphered(json));
        Persistence::SaveEncrypted("Wallet", BigNum{"SOFT", 2});
        app.Step();
        EXPECT_FALSE(app.StoredValues().contains("Wallet_cr.unreadable")) << json;
        EXPECT_THAT(app.log.Errors(), testing::IsEmpty()) << json;
    }
}

TEST_F(SavedRecords, AReaderThatCannotUseARecordKeepsItWhole) {
    const std::string stored = Enciphered(R"({"slots":[1,2,3]})");
    app.Prefs().SetString("Layout_cr", stored);
    // This record deciphers and parses without trouble. Only its reader knows that it is of no
    // use, so the reader must call this before the next save replaces the text.
    Persistence::KeepAsideUnusable("Layout", "it has three slots");
    Persistence::SaveEncrypted("Layout", BigNum{"SOFT", 2});
    app.Step();
    EXPECT_EQ(app.StoredValues().at("Layout_cr.unreadable"), PreferenceValue(stored));
    EXPECT_EQ(app.log.Count("The saved record Layout cannot be used: it has three slots; it is kept as "
                            "Layout_cr.unreadable"),
              1);
}

TEST_F(SavedRecords, AVisitStoredByAClockFarAheadIsCutBackToNowOnce) {
    app.clock->SetUtcOffset(-10h);  // Two in the morning, 10 March 2026.
    // Ten years ahead: 3650 days and the leap days of 2028, 2032 and 2036 make the 3653 in the log
    // line.
    app.Prefs().SetString("LAST_ACTIVE_TIME", "03/10/2036 02:00");
    EXPECT_EQ(Persistence::GetLastActiveTime(), DateTime(2026, 3, 10, 2));
    // The corrected time is written back, not just returned, so the next call finds nothing to
    // correct and logs nothing.
    EXPECT_EQ(app.Prefs().GetString("LAST_ACTIVE_TIME"), "03/10/2026 02:00");
    // With the stored time cut back to 02:00, a visit at 02:31 counts. Measured from 2036, none
    // would count for ten years.
    app.clock->Advance(31 * 60);
    Persistence::AddVisitedTime(DateTime::Now());
    EXPECT_EQ(Persistence::GetMostVisitedTime(), 2) << "the visit half an hour later counts";
    EXPECT_EQ(app.log.Count("The stored moment LAST_ACTIVE_TIME lies 3653 days ahead"), 1);

    // One within bounds is untouched.
    app.Prefs().SetString("LAST_ACTIVE_TIME", "03/10/2026 02:31");
    EXPECT_EQ(Persistence::GetLastActiveTime(), DateTime(2026, 3, 10, 2, 31));
    EXPECT_EQ(app.Prefs().GetString("LAST_ACTIVE_TIME"), "03/10/2026 02:31");
}
