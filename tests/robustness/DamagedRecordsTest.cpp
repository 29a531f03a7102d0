// With TAMBERQUILL_EVERY_VALUE=1 the game is also started on each absurd value of each member, one by one.

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <map>
#include <set>

#include "app/Boot.h"
#include "game/flow/GameInstance.h"
#include "game/skymap/SkyMap.h"
#include "game/skymap/Star.h"
#include "platform/Button.h"
#include "platform/local/LocalServices.h"
#include "tests/robustness/Breadth.h"
#include "tests/robustness/Records.h"
#include "tests/robustness/Rules.h"
#include "tests/robustness/SmallWorld.h"
#include "tests/support/game/GameDriver.h"

using namespace Nerin;
using namespace testing;
using enum Record::EForm;

namespace {

/// Records that are worked out from another, and so change with it.
const std::multimap<std::string, std::string> kFollowers{
    {"SkyMapEUROPE", "UserData"},
    {"BestEventTime", "TopTenBest"},
    {"LAST_ACTIVE_TIME", "VISITED_TIME"},
};

/// The damages after which a record cannot be read at all.
const std::set<std::string, std::less<>> kUnreadable{"truncated", "garbled", "a number", "a list", "wrong kinds"};

/// The value is stored under that key, or kept aside beside it.
bool IsKept(const PreferenceValues& a_values, const std::string& a_key, const PreferenceValue& a_value) {
    // The values are ordered by key, so every key that begins with a_key lies in one run from
    // lower_bound on. The run can also hold unrelated longer keys, so the test inside narrows it
    // to the key itself and its ".unreadable" copies.
    for (auto it = a_values.lower_bound(a_key); it != a_values.end() && it->first.starts_with(a_key); ++it) {
        if ((it->first == a_key || it->first.starts_with(a_key + ".unreadable")) && it->second == a_value)
            return true;
    }
    return false;
}

// One way to spoil a record. The name labels the failure trace and is also what kUnreadable is
// searched for, so renaming a damage changes which ones must be kept.
struct Damage {
    std::string name;
    PreferenceValue value;
};

// The spoilt values to try on a record, chosen by how it is stored: plain numbers get values of
// another type or at the edge of their range, all others get damage to the stored text and to the
// content within it.
std::vector<Damage> DamagesTo(const Record& a_record, const Envelopes& a_envelopes) {
    if (a_record.form == INTEGER)
        return {{"a text", "x"}, {"the lowest", INT_MIN}, {"the highest", INT_MAX}, {"too long", INT64_MAX}};
    if (a_record.form == REAL)
        return {{"a text", "x"}, {"negative", -1e300}, {"no number", std::nan("")}};

    // Wraps a text the way this record is stored, so that the absurd content gets past the
    // envelope and reaches the code that reads it.
    const auto seal = [&](std::string_view a_text) { return a_envelopes.Seal(a_record, a_text); };
    const auto stored = std::get<std::string>(seal(a_record.text));
    std::string garbled = stored;
    // Every seventh character from the second on is replaced, and the swap of 'A' for 'z' makes
    // sure that each of them really changes.
    for (size_t i = 1; i < garbled.size(); i += 7)
        garbled[i] = garbled[i] == 'A' ? 'z' : 'A';
    // The first two spoil the stored form itself, the number is of the wrong type, and the list is
    // sealed properly but has the wrong shape.
    std::vector<Damage> damages{{"truncated", stored.substr(0, stored.size() / 2)},
                                {"garbled", garbled},
                                {"a number", 7},
                                {"a list", seal("[[]]")}};

    const size_t variants = CountAbsurdVariants(a_record.text);
    // A text without members to vary gets extreme dates instead, stored as they are, without an
    // envelope.
    if (variants == 0) {
        for (const char* time : {"12/31/9999 23:59", "9999-12-31 23:59:59"})
            damages.push_back({time, time});
        return damages;
    }
    damages.push_back({"wrong kinds", seal(WithWrongKinds(a_record.text))});
    damages.push_back({"all highest", seal(WithAllValues(a_record.text, "2147483647", "9999-12-31T23:59:59Z"))});
    damages.push_back({"all lowest", seal(WithAllValues(a_record.text, "-2147483648", "0001-01-01T00:00:00Z"))});
    // The name is cut to 1000 characters to keep the trace short, while the sealed value holds the
    // whole variant.
    for (size_t i = 0; i < variants && Breadth("TAMBERQUILL_EVERY_VALUE", 0); ++i) {
        const std::string text = AbsurdVariant(a_record.text, i);
        damages.push_back({text.substr(0, 1000), seal(text)});
    }
    return damages;
}

/// A player with a past, on the services that the game ships with.
class DamagedStore : public Test {
protected:
    DamagedStore() {
        UseSmallWorld(game);
        ProvideLocalServices(game.services, state.Path());
        game.device->bNetworkReachable = false;
        game.bSkipTutorial = false;
        game.frameSeconds = 0.3;
    }

    /// What is stored after the game has started on those values and been left again.
    PreferenceValues StartAndLeave(PreferenceValues a_values) {
        game.ReplaceStoredValues(std::move(a_values));
        // Set anew before each start, so that values left by different starts can be compared
        // although the game has run on in between.
        game.clock->SetUtc(std::chrono::year(2026) / 3 / 10, std::chrono::hours(12));
        game.Start(Boot);
        game.Advance(3);
        game.LoseFocus();
        // Taken while the game is out of focus, after it has had its chance to save and before the
        // return can change anything.
        PreferenceValues left = game.StoredValues();
        game.GainFocus();
        return left;
    }

    // Starts the game on healthy records with the content of one replaced. The key must belong to
    // one of GameRecords, as the search result is dereferenced at once.
    void StartWith(std::string_view a_key, std::string_view a_text) {
        PreferenceValues values = healthy;
        const Record& record = *std::ranges::find(GameRecords(), a_key, &Record::key);
        values[record.StoredKey()] = envelopes.Seal(record, a_text);
        StartAndLeave(std::move(values));
        FindTheWayOn(game);
    }

    /// Visits every screen that reads a record.
    void LookRound() {
        FindTheWayOn(game);
        for (const char* button : {"SettingsButton", "ContinentsButton", "EventButton"}) {
            // A button that cannot be tapped in the present state is passed over, since not every
            // damage leads to the same screen.
            if (!game.Tap(button))
                continue;
            game.Advance(0.9);
            if (game.TryFind("EventPanel")) {
                // Both tabs are raised so that today's and yesterday's boards are each shown.
                game.Find("EventPanel/Today").Require<Button>().e_onClick.Raise();
                game.Find("EventPanel/Yesterday").Require<Button>().e_onClick.Raise();
            }
            game.ClosePopups();
        }
    }

    /// Links a star with the money at hand if nothing earns yet, waits for income, and buys a zone if it can.
    void Play() {
        if (game.Links().empty()) {
            // Drags from star 0 to star 1 of the first sector the player has, whichever country
            // the start has led to.
            const int country = game.Controller().SkySave().userSectors.front()->childIdx;
            game.Drag({country, 0}, {country, 1});
        }
        // Read after any link has been paid for, so that only income can raise it. For the same
        // reason a rise proves that the game still earns.
        const BigInt before = game.Soft();
        Require(game.AdvanceUntil([&] { return game.Soft() > before; }, 30), "Nothing is earned");
        game.Controller().BuyZone(1, 1);
        FindTheWayOn(game);
        CheckRules(game);
    }

    // The order of these members matters: the envelopes need the game's content files and the
    // healthy values need the envelopes. The folder comes first, so it outlives the game that
    // stores into it.
    TempFolder state;
    GameDriver game;
    const Envelopes envelopes{game.ContentFiles()};
    const PreferenceValues healthy = envelopes.SealAll(GameRecords());
};

class DamagedRecord : public DamagedStore, public WithParamInterface<Record> {};

TEST_P(DamagedRecord, LeavesTheGamePlayableAndTheOthersUntouched) {
    const Record& damaged = GetParam();
    // A healthy start changes some records by itself, so its result, and not just the healthy
    // values, is the measure for the damaged starts.
    const PreferenceValues expected = StartAndLeave(healthy);
    // If even the healthy start logs errors, the comparisons below mean nothing, so the test stops
    // here.
    ASSERT_THAT(game.log.Errors(), IsEmpty());

    for (const Damage& damage : DamagesTo(damaged, envelopes)) {
        SCOPED_TRACE(damage.name);
        // A fresh copy for each damage, so that they don't add up.
        PreferenceValues values = healthy;
        values[damaged.StoredKey()] = damage.value;
        PreferenceValues left = StartAndLeave(values);
        // Only a damage that leaves nothing to read has to be kept. One such as "all highest" can
        // still be read, and the game may store its own result over it.
        if (damaged.form != INTEGER && damaged.form != REAL && kUnreadable.contains(damage.name))
            EXPECT_TRUE(IsKept(left, damaged.StoredKey(), damage.value)) << "the damaged value is lost";

        // The range is empty for a record without followers. With SkyMapEUROPE damaged it holds
        // UserData, which may then change as well. Followers of followers are not looked up.
        const auto [first, last] = kFollowers.equal_range(damaged.key);
        for (const Record& other : GameRecords()) {
            if (GameInstance::Mode() == EGameMode::ASIA && other.key.ends_with("ASIA"))
                continue;  // The damaged profile has led there, and leaving saves the map.
            // A record missing from the values left behind becomes an empty entry through
            // left[key] and is reported as changed, while at() would throw if the expected or
            // healthy values lacked it.
            const std::string key = other.StoredKey();
            const bool bFollows = std::any_of(first, last, [&](auto& a_pair) { return a_pair.second == other.key; });
            // A start that the damage held up, or led to another map, has not yet saved what it otherwise would.
            const bool bIntact = left[key] == expected.at(key) || left[key] == healthy.at(key);
            EXPECT_TRUE(bIntact || bFollows || other.key == damaged.key) << other.key << " has changed";
        }
        // Comes after the comparison, because playing changes the records.
        EXPECT_NO_THROW({
            LookRound();
            Play();
        });
    }
}

// The key serves as the name of the test, so keys must be unique and consist of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Each, DamagedRecord, ValuesIn(GameRecords()), [](auto& a_info) { return a_info.param.key; });

TEST_F(DamagedStore, WithoutItsIdentifierStartsANewGameAndKeepsTheOldRecordsWhole) {
    for (const PreferenceValue& identifier : {PreferenceValue("0f8f"), PreferenceValue(""), PreferenceValue(7)}) {
        PreferenceValues values = healthy;
        values[envelopes.identifierKey] = identifier;
        StartAndLeave(values);
        FindTheWayOn(game);
        game.Advance(2);
        Play();
        // The new game owns PT alone, even after Play has tried to buy a zone.
        EXPECT_THAT(game.Owned(), ElementsAre("PT"));

        game.LoseFocus();
        // Read after the focus is lost, when the new game has saved. An old value may have been
        // moved aside by then, which IsKept accepts.
        for (const Record& record : GameRecords()) {
            const std::string key = record.StoredKey();
            if (record.form == ENCIPHERED)
                EXPECT_TRUE(IsKept(game.StoredValues(), key, healthy.at(key))) << record.key << " is lost";
        }
        // Without this check the loop above would also pass if the game had simply never written
        // anything.
        EXPECT_NE(game.StoredValues().at("SkyMapEUROPE_cr"), healthy.at("SkyMapEUROPE_cr")) << "nothing was saved";
        game.GainFocus();
    }
}

TEST_F(DamagedStore, WithAbsurdAmountsStaysPlayable) {
    // Doubled braces are literal ones in the format. The type goes in twice, as the group's key
    // and as the item's own member, and so does the id.
    const auto item = [](std::string_view a_type, std::string_view a_id, int a_amount) {
        return fmt::format(R"({{"Data": {{"{0}": {{"{1}": {{"type": "{0}", "id": "{1}", "amount": {2}}}}}}}}})", a_type,
                           a_id, a_amount);
    };
    // The money is written without quotes, so it arrives as a number however many digits it has.
    // The first sector has an index but no stars; the second has no index, and its only star is
    // linked to star 1, which the list doesn't hold.
    const auto map = [](std::string_view a_money, int a_order, std::string_view a_time) {
        return fmt::format(R"({{"softNum": {{"amount": {}}}, "exitSaveTime": "{}", "userSectors": [{{"childIdx": 1}},
            {{"levelByOpened": {}, "stars": [{{"lvl": 77, "connectedStars": [{{"starID": 1}}]}}]}}]}})",
                           a_money, a_time, a_order);
    };
    // All of these are well-formed texts, so it is the amounts and indices that are put to the
    // test. The 20,000 nines exceed every built-in number type, and 3e38 lies just below the limit
    // of a float.
    const std::pair<const char*, std::string> kCases[] = {
        {"SkyMapInvEUROPE", item("Boost", "SPEED", 2'000'000'000)},
        {"SkyMapInvEUROPE", item("Boost", "INCOME", -20)},
        {"SkyMapInvEUROPE", item("Resource", "KEY", -3)},
        {"SkyMapEUROPE", map("-5", INT_MAX, "9999-12-31T23:59:59Z")},
        {"SkyMapEUROPE", map(std::string(20'000, '9'), INT_MIN, "0001-01-01T00:00:01Z")},
        {"UserData", R"({"continentCode": 8, "continentByOpenIdx": [8, 77], "tutorStep": 4})"},
        {"UserData", R"({"continentsData": {"EUROPE": "NaN", "ASIA": 3e38, "77": 0}, "tutorStep": 1})"},
    };
    for (const auto& [key, text] : kCases) {
        SCOPED_TRACE(text.substr(0, 200));
        // The start is inside as well, so an exception while loading is reported for this case and
        // the remaining ones still run.
        EXPECT_NO_THROW({
            StartWith(key, text);
            LookRound();
            Play();
        });
        EXPECT_FALSE(GameInstance::IsEvent());
    }
}

TEST_F(DamagedStore, ARecordOfTheWrongShapeThatTheGameWritesOverUnreadOrCannotUseIsKeptWhole) {
    const auto textOf = [](std::string_view a_key) {
        return std::ranges::find(GameRecords(), a_key, &Record::key)->text;
    };
    std::string yesterdays = textOf("BestEventTime");
    // Both dates have ten characters. The new one is the day before the 10 March 2026 that
    // StartAndLeave sets.
    yesterdays.replace(yesterdays.find("03/10/2026"), 10, "03/09/2026");
    std::string shortBoard = textOf("TopTenBest");
    // One row with its leading comma has 21 characters, so 189 are erased: nine rows go and the
    // first, which has no comma before it, stays.
    shortBoard.erase(shortBoard.find(R"(,{"userBestTime": 80})"), 21 * 9);

    // Yesterday's best run and board are moved over the previous ones, which nothing read first; today's board
    // without its ten rows is made anew when the event panel shows it.
    const std::tuple<const char*, std::string, bool> kCases[] = {
        {"PrevBestEventTime", WithWrongKinds(textOf("PrevBestEventTime")), true},
        {"PrevBestEventTime", "[7]", true},
        {"PrevTopTenBest", WithWrongKinds(textOf("PrevTopTenBest")), true},
        {"TopTenBest", shortBoard, false},
        {"PrevTopTenBest", shortBoard, false},
    };
    for (const auto& [key, text, bBestOfYesterday] : kCases) {
        SCOPED_TRACE(text);
        const Record& record = *std::ranges::find(GameRecords(), key, &Record::key);
        PreferenceValues values = healthy;
        // A best run dated yesterday is what makes the start move the records over the previous
        // ones.
        if (bBestOfYesterday)
            values["BestEventTime_cr"] = envelopes.Seal(record, yesterdays);
        values[record.StoredKey()] = envelopes.Seal(record, text);
        StartAndLeave(values);
        // Needed for the short board of today, which is replaced only once the event panel shows
        // it.
        LookRound();
        game.LoseFocus();
        // The two checks work together: the second proves that the record itself was written over,
        // so the first can only be met by the copy set aside.
        EXPECT_TRUE(IsKept(game.StoredValues(), record.StoredKey(), values[record.StoredKey()])) << key;
        EXPECT_NE(game.StoredValues().at(record.StoredKey()), values[record.StoredKey()]) << key << " is not written";
        game.GainFocus();
    }
}

TEST_F(DamagedStore, AMomentFarAheadIsCutBackToTheLatestThatTheGameSetsAndLoggedOnce) {
    const auto enciphered = [this](const char* a_key) {
        // The key is captured by value, because this inner function is called long after the outer
        // one has returned.
        return [this, a_key](const PreferenceValues& a_values) {
            return FromJson<DateTime>(envelopes.Open(a_values, a_key));
        };
    };
    const auto text = [](const char* a_key) {
        return [a_key](const PreferenceValues& a_values) {
            return DateTime::ParseExact(std::get<std::string>(a_values.at(a_key)), "MM/dd/yyyy HH:mm").value();
        };
    };
    const auto rules = [this](const PreferenceValues& a_values) {
        return Json::Parse(envelopes.Open(a_values, "afattrdataset", SDK)).Find("generalStart")->As<DateTime>();
    };
    // The replaced text is 19 characters long. The function returns a copy, so the reference that
    // replace gives to the local string does not escape.
    const auto withStart = [](std::string_view a_start) {
        std::string rulesText = std::ranges::find(GameRecords(), "afattrdataset", &Record::key)->text;
        return rulesText.replace(rulesText.find("0001-01-01T00:00:00"), 19, a_start);
    };
    // Each as a clock ten years ahead left it, and as far ahead as the game could have set it. The test's clock says
    // noon UTC on 10 March 2026, and so does its local time.
    const struct Case {
        const char* key;
        std::string stored;
        std::function<DateTime(const PreferenceValues&)> read;
        // Seconds past noon that the game may still accept. 0 allows nothing beyond the present,
        // and the largest int reaches about 68 years ahead, into 2094.
        double mostAhead;
    } kCases[] = {
        {"BoostElapsedTime", R"("2036-03-10T12:02:00Z")", enciphered("BoostElapsedTime"), 3 * 60},
        {"LAST_ACTIVE_TIME", "03/10/2036 09:00", text("LAST_ACTIVE_TIME"), 0},
        {"LastShownEventPanelTime", "03/10/2036 09:00", text("LastShownEventPanelTime"), 0},
        {"afattrdataset", withStart("9999-12-31T23:59:59"), rules, std::numeric_limits<int>::max()},
    };
    const DateTime noon(2026, 3, 10, 12);
    for (const Case& moment : kCases) {
        SCOPED_TRACE(moment.key);
        const Record& record = *std::ranges::find(GameRecords(), moment.key, &Record::key);
        PreferenceValues values = healthy;
        values[record.StoredKey()] = envelopes.Seal(record, moment.stored);
        // The log is emptied per case, so that the counts below belong to this moment alone.
        game.log.Clear();
        const PreferenceValues left = StartAndLeave(values);

        // Stored back, cut to a whole minute where it is stored so, and as the game's clock stood when it was read.
        const DateTime latest = noon.AddSeconds(moment.mostAhead);
        // The ten seconds allow for the clock running on during the start, the sixty below for the
        // cut to a whole minute. For BoostElapsedTime the latest is 12:03:00, so 12:02:00 to
        // 12:03:10 passes.
        EXPECT_LE(moment.read(left), latest.AddSeconds(10));
        EXPECT_GE(moment.read(left), latest.AddSeconds(-60));
        const std::string line = fmt::format("The stored moment {}", moment.key);
        EXPECT_EQ(game.log.Count(line), 1);

        // So the next start has nothing to cut.
        StartAndLeave(left);
        // The log was not cleared in between, so a count that is still 1 shows that the second
        // start added no line.
        EXPECT_EQ(game.log.Count(line), 1);
        EXPECT_THAT(game.log.Errors(), IsEmpty());
    }

    // Those within their bounds are as they were.
    game.log.Clear();
    const PreferenceValues left = StartAndLeave(healthy);
    for (const Case& moment : kCases) {
        // Compared as a string_view, so that the characters count and not the addresses of the two
        // literals.
        if (moment.key != std::string_view("LAST_ACTIVE_TIME"))  // The visit of this start is counted.
            EXPECT_EQ(moment.read(left), moment.read(healthy)) << moment.key;
    }
    // The search text names no key, so it covers all the moments at once.
    EXPECT_EQ(game.log.Count("The stored moment"), 0);
}

}  // namespace
