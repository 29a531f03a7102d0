#include "platform/Preferences.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/desktop/SqlitePreferenceStore.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Driver.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

/// No file of this process can grow past a size while this exists.
class FullDisk {
public:
    explicit FullDisk(rlim_t a_bytes) {
        getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit limit{a_bytes, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_before{};
    void (*m_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// What SQLite itself reads in a file, and what its consistency check says of it.
struct AsSqliteReadsIt {
    explicit AsSqliteReadsIt(const fs::path& a_file) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(a_file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        const auto collect = [](void* a_rows, int, char** a_values, char**) {
            static_cast<std::vector<std::string>*>(a_rows)->emplace_back(a_values[0] ? a_values[0] : "");
            return 0;
        };
        std::vector<std::string> check;
        sqlite3_exec(db, "PRAGMA integrity_check", collect, &check, nullptr);
        bHealthy = check == std::vector<std::string>{"ok"};
        // Asked for the keys alone, SQLite reads them from the index of the keys, which is what was cut short here.
        sqlite3_exec(db, "SELECT key, value FROM preferences ORDER BY rowid", collect, &keys, nullptr);
        sqlite3_close(db);
    }

    bool bHealthy = false;
    std::vector<std::string> keys;
};

constexpr size_t kPage = 4096;

/// The row's key and value lie side by side in its cell of the table, and nowhere else in the file.
size_t CellOf(const std::string& a_bytes, const std::string& a_key, const std::string& a_value) {
    const size_t cell = a_bytes.find(a_key + a_value);
    EXPECT_NE(cell, std::string::npos) << a_key;
    EXPECT_EQ(a_bytes.find(a_key + a_value, cell + 1), std::string::npos) << a_key;
    return cell;
}

/// The rows whose cells the damage left as they were, which any reading that looks at every page gives back.
std::vector<std::string> RowsLeftWhole(const std::string& a_healthy, const std::string& a_damaged,
                                       const PreferenceValues& a_rows) {
    std::vector<std::string> whole;
    for (const auto& [key, value] : a_rows) {
        const std::string& text = std::get<std::string>(value);
        const size_t cell = CellOf(a_healthy, key, text);
        const size_t size = key.size() + text.size();
        if (cell + size <= a_damaged.size() && a_damaged.compare(cell, size, a_healthy, cell, size) == 0)
            whole.push_back(key);
    }
    return whole;
}

std::string Zeroed(std::string a_bytes, size_t a_page) {
    std::fill_n(a_bytes.begin() + static_cast<std::ptrdiff_t>(a_page * kPage), kPage, '\0');
    return a_bytes;
}

/// How a damaged file is kept aside: under second names of the same file, or as copies where the file system has none.
enum class EAside { LINKS, COPIES };

/// Runs the test that calls it again, in a process of its own, on a disk that notes each link, rename, removal and sync
/// in order, in the file that RECORDED_DISK_NOTES names, and that refuses hard links for COPIES as vfat does. True in
/// that process, which goes on with the test; false in this one, which has checked that the test passed there.
bool OnARecordedDisk(EAside a_aside) {
    if (std::getenv("RECORDED_DISK_NOTES"))
        return true;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const TempFolder folder;
    ChildProcess process(
        {fs::read_symlink("/proc/self/exe").string(),
         fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name())},
        {std::string("LD_PRELOAD=") + TAMBERQUILL_RECORDED_DISK, "RECORDED_DISK_NOTES=" + (folder / "notes").string(),
         a_aside == EAside::COPIES ? "RECORDED_DISK_NO_LINKS=1" : "RECORDED_DISK_NO_LINKS"},
        folder / "output");
    EXPECT_EQ(process.Wait(), 0) << process.Output();
    EXPECT_NE(process.Output().find("[  PASSED  ] 1 test."), std::string::npos) << process.Output();
    return false;
}

class StoredPreferences : public testing::Test {
protected:
    std::unique_ptr<Preferences> Open() const { return Open(file); }
    static std::unique_ptr<Preferences> Open(const fs::path& a_file) {
        return std::make_unique<Preferences>(std::make_shared<SqlitePreferenceStore>(a_file));
    }

    /// That many rows, each over a few pages' worth of them, each of its own length. The file has no log after.
    PreferenceValues SaveRows(int a_count, int a_first = 0, const fs::path& a_file = {}) const {
        const PreferenceValues rows = Rows(a_count, a_first);
        const auto preferences = Open(a_file.empty() ? file : a_file);
        for (const auto& [key, value] : rows)
            preferences->SetString(key, std::get<std::string>(value));
        preferences->Commit();
        return rows;
    }

    /// The same rows, saved by a process that ends without closing the file: they are in its log alone.
    PreferenceValues SaveRowsAndCrash(int a_count, const fs::path& a_file = {}) const {
        const PreferenceValues rows = Rows(a_count, 0);
        InAnotherProcess([&] {
            Preferences* preferences = Open(a_file.empty() ? file : a_file).release();
            for (const auto& [key, value] : rows)
                preferences->SetString(key, std::get<std::string>(value));
            preferences->Commit();
            return 0;
        });
        return rows;
    }

    static PreferenceValues Rows(int a_count, int a_first) {
        PreferenceValues rows;
        for (int row = a_first; row < a_first + a_count; ++row)
            rows[fmt::format("record{:03}", row)] =
                fmt::format("={:03}:{}", row, std::string(60 + row % 40, 'a' + row % 26));
        return rows;
    }

    void SaveLevel(int a_level) const {
        const auto preferences = Open();
        preferences->SetInt("level", a_level);
        preferences->Commit();
    }

    /// Runs the work in another process, which ends with the status that it returns and tidies nothing.
    static int InAnotherProcess(const std::function<int()>& a_work) {
        const pid_t child = fork();
        if (child == 0)
            _exit(a_work());
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }

    void SaveLevelAndCrash(int a_level) const {
        InAnotherProcess([&] {
            Preferences* preferences = Open().release();
            preferences->SetInt("level", a_level);
            preferences->Commit();
            return 0;
        });
    }

    RecordedLog log;
    const TempFolder folder;
    const fs::path file = folder / "a game? 100%" / "preferences.db";
};

}  // namespace

TEST_F(StoredPreferences, KeepWhatWasCommittedAndNothingElse) {
    const BigInt fortune = BigInt::Pow(10, 80) - 1;
    const std::string awkward("'); DROP TABLE preferences; --\0é", 33);
    auto preferences = Open();
    preferences->SetString("soft", ToJson(fortune));
    preferences->SetString(awkward, awkward);
    preferences->SetString("empty", "");
    preferences->SetFloat("volume", 1);
    preferences->SetInt("gone", 1);
    preferences->Commit();
    preferences->Delete("gone");
    preferences->SetInt("level", -7);
    preferences->Commit();
    preferences->SetInt("level", 8);
    preferences.reset();

    preferences = Open();
    EXPECT_EQ(FromJson<BigInt>(preferences->GetString("soft")), fortune);
    EXPECT_EQ(preferences->GetString(awkward), awkward);
    EXPECT_TRUE(preferences->Has("empty"));
    EXPECT_EQ(preferences->GetFloat("volume"), 1);
    EXPECT_EQ(preferences->GetInt("level"), -7);
    EXPECT_FALSE(preferences->Has("gone"));
    EXPECT_EQ(preferences->GetInt("soft", 5), 5);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StoredPreferences, SurviveACrash) {
    SaveLevelAndCrash(4);
    EXPECT_EQ(Open()->GetInt("level"), 4);
}

TEST_F(StoredPreferences, ADamagedFileIsKeptAsideAndTheGameStartsAfresh) {
    SaveLevel(1);
    const std::string whole = ReadFile(file).value();
    const std::pair<std::string, std::string> cases[] = {
        {".damaged", std::string(5000, 'x')},
        {".damaged-2", whole.substr(0, whole.size() / 2)},
        {".damaged-3", whole.substr(0, 4096) + std::string(whole.size() - 4096, '\xFF')},
    };
    for (const auto& [suffix, bytes] : cases) {
        ASSERT_TRUE(WriteFile(file, bytes));
        EXPECT_FALSE(Open()->Has("level"));
        SaveLevel(2);

        EXPECT_EQ(Open()->GetInt("level"), 2);
        EXPECT_EQ(ReadFile(file.string() + suffix), bytes) << suffix;
    }
    EXPECT_EQ(log.Count("were kept as"), 3);
}

TEST_F(StoredPreferences, AFileThatFailsItsCheckGivesTheNewOneEveryRowThatStillReads) {
    // Fifteen rows in three pages, as a player's save has, of which the last is cut short.
    {
        const auto preferences = Open();
        for (int row = 0; row < 15; ++row)
            preferences->SetString(fmt::format("record{:02}", row), std::string(150, 'a' + row));
        preferences->Commit();
    }
    const std::string whole = ReadFile(file).value();
    ASSERT_EQ(whole.size(), 12'288u);
    const std::string cut = whole.substr(0, 12'000);
    ASSERT_TRUE(WriteFile(file, cut));
    const AsSqliteReadsIt damaged(file);
    ASSERT_FALSE(damaged.bHealthy);
    ASSERT_EQ(damaged.keys.size(), 15u);

    // Nothing is written before the run ends: the new file holds them already.
    for (int row = 0; row < 15; ++row)
        EXPECT_EQ(Open()->GetString(fmt::format("record{:02}", row)).front(), 'a' + row) << row;
    const AsSqliteReadsIt copied(file);
    EXPECT_TRUE(copied.bHealthy);
    EXPECT_EQ(copied.keys, damaged.keys);
    EXPECT_EQ(ReadFile(file.string() + ".damaged"), cut);
    EXPECT_EQ(log.Count("The 15 rows that still read in the damaged preferences were copied"), 1);
    EXPECT_EQ(log.Count("were kept as"), 1);
}

// Each damage stops some readings short, and the others must give what lies beyond it.
// Each damage stops some readings short, and one of the others must give what lies beyond it: the table's tree from
// either end, which gives the rows before the damage from one end and those after it from the other; the index, which
// names the rowids of the rows between two damages; and the pages on their own, which need no tree. A free list
// damaged to name a leaf of the table hides it from the reading of the pages, which leaves the free pages out, so that
// only the reading that the case is about can give that leaf's rows.
TEST_F(StoredPreferences, ADamagedFileGivesTheNewOneEveryRowWhoseCellIsWhole) {
    {
        // Pages that are free by the time the rows are saved, before those of the rows.
        const auto preferences = Open();
        for (int row = 0; row < 100; ++row)
            preferences->SetString(fmt::format("a gone {:03}", row), std::string(1000, 'g'));
        preferences->Commit();
    }
    const PreferenceValues rows = SaveRows(300);
    {
        const auto preferences = Open();
        for (int row = 0; row < 100; ++row)
            preferences->Delete(fmt::format("a gone {:03}", row));
        preferences->Commit();
    }
    const std::string healthy = ReadFile(file).value();
    const auto pageOf = [&](int a_row) {
        const std::string key = fmt::format("record{:03}", a_row);
        return CellOf(healthy, key, std::get<std::string>(rows.at(key))) / kPage;
    };
    const auto number = [](const std::string& a_bytes, size_t a_at) {
        return size_t{static_cast<unsigned char>(a_bytes[a_at])} << 24 |
               size_t{static_cast<unsigned char>(a_bytes[a_at + 1])} << 16 |
               size_t{static_cast<unsigned char>(a_bytes[a_at + 2])} << 8 |
               static_cast<unsigned char>(a_bytes[a_at + 3]);
    };
    const size_t trunk = number(healthy, 32) - 1;
    const auto hidden = [&](std::string a_bytes, size_t a_page) {
        const size_t first = trunk * kPage + 8;
        for (int shift = 0; shift < 4; ++shift)
            a_bytes[first + 3 - shift] = static_cast<char>((a_page + 1) >> (8 * shift));
        return a_bytes;
    };
    ASSERT_EQ(healthy[kPage], '\x05') << "The table's root is not the second page";
    ASSERT_EQ(healthy[2 * kPage], '\x02') << "The index's root is not the third page";
    ASSERT_GT(number(healthy, trunk * kPage + 4), 0u) << "The free list names no leaf";
    ASSERT_LT(trunk, pageOf(150));
    ASSERT_LT(pageOf(40), pageOf(80));
    ASSERT_LT(pageOf(80), pageOf(150));
    ASSERT_LT(pageOf(150), pageOf(220));
    ASSERT_LT(pageOf(220), pageOf(260));
    const auto withoutIndex = [&](const std::string& a_bytes) { return Zeroed(a_bytes, 2); };
    const std::pair<const char*, std::string> cases[] = {
        {"a leaf in the middle", Zeroed(healthy, pageOf(150))},
        {"two leaves apart", Zeroed(Zeroed(healthy, pageOf(80)), pageOf(220))},
        {"the table's root", Zeroed(healthy, 1)},
        // SQLite refuses a file shorter than its header says, unless it takes the schema as it stands.
        {"a cut at a page's start", healthy.substr(0, pageOf(150) * kPage)},
        {"a cut inside a page", healthy.substr(0, pageOf(150) * kPage + kPage / 2)},
        {"hidden before the damage", withoutIndex(hidden(Zeroed(healthy, pageOf(150)), pageOf(40)))},
        {"hidden after the damage", withoutIndex(hidden(Zeroed(healthy, pageOf(150)), pageOf(260)))},
        {"hidden between two", hidden(Zeroed(Zeroed(healthy, pageOf(80)), pageOf(220)), pageOf(150))},
        {"hidden before a cut", hidden(healthy.substr(0, pageOf(150) * kPage), pageOf(40))},
    };
    for (const auto& [name, damaged] : cases) {
        SCOPED_TRACE(name);
        const fs::path copy = folder / name / "preferences.db";
        fs::create_directories(copy.parent_path());
        ASSERT_TRUE(WriteFile(copy, damaged));
        ASSERT_FALSE(AsSqliteReadsIt(copy).bHealthy);
        const std::vector<std::string> whole = RowsLeftWhole(healthy, damaged, rows);
        ASSERT_GT(whole.size(), rows.size() / 3);

        for (int start = 0; start < 2; ++start) {
            const auto preferences = Open(copy);
            for (const std::string& key : whole)
                EXPECT_EQ(preferences->GetString(key), std::get<std::string>(rows.at(key))) << key << " " << start;
        }
        EXPECT_TRUE(AsSqliteReadsIt(copy).bHealthy);
        EXPECT_EQ(ReadFile(copy.string() + ".damaged"), damaged);
    }
    EXPECT_EQ(log.Count("could not be opened"), std::size(cases));
    EXPECT_EQ(log.Count("were kept as"), std::size(cases));
}

// SQLite deletes the log beside a file of no pages at its first reading, and every save with it. A file that is gone,
// or shorter than a page, beside a log that commits a save is damage, and the log's frames, which hold the first page,
// give every row. Without a save in the log, it is a first start.
TEST_F(StoredPreferences, AFileEmptiedOrGoneBesideItsLogGivesTheNewOneEveryRowOfTheLog) {
    const PreferenceValues rows = SaveRowsAndCrash(50);
    const std::string inTheFile = ReadFile(file).value(), inTheLog = ReadFile(file.string() + "-wal").value();
    ASSERT_EQ(inTheFile.size(), kPage);
    ASSERT_GT(inTheLog.size(), 2 * kPage);
    const struct {
        const char* name;
        std::optional<std::string> file, log;
        bool bSaved;
    } cases[] = {
        {"emptied", "", inTheLog, true},
        {"gone", std::nullopt, inTheLog, true},
        {"cut to its header", inTheFile.substr(0, 100), inTheLog, true},
        {"cut inside its page", inTheFile.substr(0, kPage - 1), inTheLog, true},
        {"gone with no log", std::nullopt, std::nullopt, false},
        {"emptied with no log", "", std::nullopt, false},
        {"emptied beside a log header", "", inTheLog.substr(0, 32), false},
        // The first save's sync had not ended.
        {"emptied beside a torn save", "", inTheLog.substr(0, 32 + 24 + kPage / 2), false},
    };
    for (const auto& [name, damagedFile, damagedLog, bSaved] : cases) {
        SCOPED_TRACE(name);
        const fs::path copy = folder / name / "preferences.db";
        fs::create_directories(copy.parent_path());
        ASSERT_TRUE((!damagedFile || WriteFile(copy, *damagedFile)) &&
                    (!damagedLog || WriteFile(copy.string() + "-wal", *damagedLog)));
        const size_t errors = log.Errors().size();

        for (int start = 0; start < 2; ++start) {
            const auto preferences = Open(copy);
            for (const auto& [key, value] : rows)
                EXPECT_EQ(preferences->GetString(key, "none"), bSaved ? std::get<std::string>(value) : "none") << key;
        }
        const AsSqliteReadsIt copied(copy);
        EXPECT_TRUE(copied.bHealthy);
        EXPECT_EQ(copied.keys.size(), bSaved ? rows.size() : 0);
        if (bSaved) {
            // A file that is gone is kept aside as an emptied one.
            EXPECT_EQ(ReadFile(copy.string() + ".damaged"), damagedFile.value_or(""));
            EXPECT_EQ(ReadFile(copy.string() + ".damaged-wal"), damagedLog);
        } else {
            EXPECT_FALSE(fs::exists(copy.string() + ".damaged") || fs::exists(copy.string() + ".damaged-wal"));
            EXPECT_EQ(log.Errors().size(), errors);
        }
    }
    EXPECT_EQ(log.Count("is gone or shorter than a page"), 4);
    EXPECT_EQ(log.Count("were kept as"), 4);

    // Emptied again with no log, it is a first start: the empty file aside is no salvage cut short.
    const fs::path again = folder / "emptied" / "preferences.db";
    fs::resize_file(again, 0);
    fs::remove(again.string() + "-wal");
    EXPECT_FALSE(Open(again)->Has("record000"));
    EXPECT_EQ(log.Count("was cut short"), 0);
}

// Each reading of a damaged file gets past what it meets, so only memory that runs out fails the salvage. The game
// starts all the same, without the rows, with the damaged file kept aside for a later salvage, and its saves stored.
TEST_F(StoredPreferences, ASalvageThatFailsLeavesTheGameStartedAndTheDamagedFileAside) {
    const PreferenceValues rows = SaveRows(20);
    std::string damaged = ReadFile(file).value();
    damaged[CellOf(damaged, "record010", std::get<std::string>(rows.at("record010"))) + 3] = 'X';
    ASSERT_TRUE(WriteFile(file, damaged));
    {
        auto store = std::make_shared<SqlitePreferenceStore>(file);
        store->onSalvageReading = [] { throw std::bad_alloc(); };
        Preferences preferences(store);
        EXPECT_FALSE(preferences.Has("record000"));
        preferences.SetInt("level", 2);
        preferences.Commit();
        EXPECT_FALSE(preferences.IsFailing());
    }
    EXPECT_EQ(log.Count(fmt::format("The salvage of the damaged preferences in {} failed", file.string())), 1);
    EXPECT_EQ(ReadFile(file.string() + ".damaged"), damaged);
    EXPECT_TRUE(AsSqliteReadsIt(file).bHealthy);
    EXPECT_EQ(Open()->GetInt("level"), 2);
}

// SQLite's quick check does not compare the index with the table, so it passes a key damaged in only one of them.
TEST_F(StoredPreferences, AKeyDamagedInTheTableOrTheIndexKeepsItsRecordUnderTheWholeKey) {
    const std::string key = "SkyMapEUROPE_cr", record = R"({"softNum": {"amount": 12345}, "userSectors": [{}]})";
    {
        // The row whose key the damage spells is the older, so that the damaged one would win by its rowid.
        const auto preferences = Open();
        preferences->SetString("SkyMaprUROPE_cr", "a row whose key the damage spells");
        preferences->Commit();
        preferences->SetString(key, record);
        preferences->SetString("SkyMapEUROPE", "another record");
        preferences->Commit();
    }
    const std::string healthy = ReadFile(file).value();
    const size_t inTheTable = CellOf(healthy, key, record);
    const size_t inTheIndex = healthy.find(key) == inTheTable ? healthy.find(key, inTheTable + 1) : healthy.find(key);
    ASSERT_NE(inTheIndex, std::string::npos);
    for (const auto& [name, offset] : {std::pair{"table", inTheTable}, std::pair{"index", inTheIndex}}) {
        SCOPED_TRACE(name);
        std::string damaged = healthy;
        damaged[offset + key.find('E')] = 'r';
        const fs::path copy = folder / name / "preferences.db";
        fs::create_directories(copy.parent_path());
        ASSERT_TRUE(WriteFile(copy, damaged));

        const auto preferences = Open(copy);
        EXPECT_EQ(preferences->GetString(key), record);
        EXPECT_EQ(preferences->GetString("SkyMapEUROPE"), "another record");
        EXPECT_EQ(preferences->GetString("SkyMaprUROPE_cr"), "a row whose key the damage spells");
        EXPECT_EQ(ReadFile(copy.string() + ".damaged"), damaged);
    }
    EXPECT_EQ(log.Count("could not be opened: its integrity check says"), 2);
}

// SQLite reads each of these whole and passes its integrity check, but refuses the game's writes, or changes what they
// store: each save would fail, or read back otherwise, run after run.
TEST_F(StoredPreferences, AFileThatReadsButCannotTakeTheGamesWritesIsKeptAsideAndSalvaged) {
    const auto made = [](const char* a_sql) {
        return [a_sql](const fs::path& a_file) {
            sqlite3* db = nullptr;
            sqlite3_open(a_file.c_str(), &db);
            const int result = sqlite3_exec(db, a_sql, nullptr, nullptr, nullptr);
            sqlite3_close(db);
            return result == SQLITE_OK;
        };
    };
    constexpr const char* kNewerVersion = "a write version of 3";
    const PreferenceValues saved = SaveRows(20, 0, folder / kNewerVersion / "preferences.db");
    const struct {
        const char* name;
        std::function<bool(const fs::path&)> make;
        PreferenceValues rows;
    } cases[] = {
        {kNewerVersion,
         [](const fs::path& a_file) {
             std::string bytes = ReadFile(a_file).value();
             bytes[18] = 3;
             return WriteFile(a_file, bytes);
         },
         saved},
        // The key is the rowid, which takes no text: no row of it can be the game's.
        {"an integer key",
         made("CREATE TABLE preferences(key INTEGER PRIMARY KEY, value BLOB);"
              "INSERT INTO preferences VALUES (1, 'one'), (2, x'02')"),
         {}},
        {"a key that is not unique",
         made("CREATE TABLE preferences(key TEXT, value);"
              "INSERT INTO preferences VALUES ('level', 1), ('soft', '10'), ('level', 2)"),
         {{"level", int64_t{2}}, {"soft", "10"}}},
        // It would store a text of digits as a number.
        {"a value of a type",
         made("CREATE TABLE preferences(key TEXT PRIMARY KEY, value INTEGER);"
              "INSERT INTO preferences VALUES ('level', 1), ('name', 'Ann')"),
         {{"level", int64_t{1}}, {"name", "Ann"}}},
    };
    const auto expectRows = [](const Preferences& a_preferences, const PreferenceValues& a_rows) {
        for (const auto& [key, value] : a_rows) {
            if (const auto* text = std::get_if<std::string>(&value))
                EXPECT_EQ(a_preferences.GetString(key), *text) << key;
            else
                EXPECT_EQ(a_preferences.GetInt(key), std::get<int64_t>(value)) << key;
        }
    };
    for (const auto& [name, make, rows] : cases) {
        SCOPED_TRACE(name);
        const fs::path copy = folder / name / "preferences.db";
        fs::create_directories(copy.parent_path());
        ASSERT_TRUE(make(copy));
        ASSERT_TRUE(AsSqliteReadsIt(copy).bHealthy);
        const std::string damaged = ReadFile(copy).value();

        {
            const auto preferences = Open(copy);
            expectRows(*preferences, rows);
            preferences->SetString("digits", "0123");
            preferences->Commit();
            EXPECT_FALSE(preferences->IsFailing());
        }
        const auto preferences = Open(copy);
        expectRows(*preferences, rows);
        EXPECT_EQ(preferences->GetString("digits"), "0123");
        EXPECT_FALSE(preferences->Has("1") || preferences->Has("2"));
        EXPECT_EQ(ReadFile(copy.string() + ".damaged"), damaged);
        EXPECT_FALSE(fs::exists(copy.string() + ".damaged-2"));
    }
    EXPECT_EQ(log.Count("could not be opened"), std::size(cases));
    EXPECT_EQ(log.Count("were kept as"), std::size(cases));
}

// A replaced row takes a new rowid, so of two rows of one key that no index names, the one with the higher rowid is the
// newer, whether the table's tree gives them or only the pages do. The older row comes first in both.
TEST_F(StoredPreferences, OfTwoRowsOfOneKeyThatNoIndexNamesTheNewerIsKept) {
    fs::create_directories(file.parent_path());
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE preferences(key TEXT, value);"
                           "INSERT INTO preferences(rowid, key, value) VALUES (7, 'level', 'older'), (8, 'soft', '10'),"
                           "(9, 'level', 'newer')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const std::string whole = ReadFile(file).value();
    ASSERT_EQ(whole.size(), 2 * kPage);
    std::string unreadable = whole;
    unreadable[100] = 0;  // The schema's page is no page of a tree, and SQLite reads nothing.

    for (const auto& [name, bytes] : {std::pair{"the tree", whole}, {"the pages", unreadable}}) {
        SCOPED_TRACE(name);
        const fs::path copy = folder / name / "preferences.db";
        fs::create_directories(copy.parent_path());
        ASSERT_TRUE(WriteFile(copy, bytes));
        const auto preferences = Open(copy);
        EXPECT_EQ(preferences->GetString("level"), "newer");
        EXPECT_EQ(preferences->GetString("soft"), "10");
    }
    EXPECT_EQ(log.Count("could not be opened"), 2);
}

/// Where a salvage is cut short: by a kill, or by a step that fails as on a full disk.
enum class EEnd { KILL, FAILURE };

class SalvageEnded : public StoredPreferences, public testing::WithParamInterface<EAside> {};

TEST_P(SalvageEnded, AtAnyStepLosesNoRowAndIsDoneAgain) {
    if (GetParam() == EAside::COPIES && !OnARecordedDisk(EAside::COPIES))
        return;
    // Rows in the file, and more in its log, which does not hold the page that is damaged.
    PreferenceValues rows = SaveRows(200);
    InAnotherProcess([&] {
        Preferences* preferences = Open().release();
        for (int row = 200; row < 210; ++row)
            preferences->SetString(fmt::format("record{:03}", row), fmt::format("in the log {}", row));
        preferences->Commit();
        return 0;
    });
    for (int row = 200; row < 210; ++row)
        rows[fmt::format("record{:03}", row)] = fmt::format("in the log {}", row);
    std::string damaged = ReadFile(file).value();
    damaged[CellOf(damaged, "record005", std::get<std::string>(rows.at("record005"))) + 3] = 'X';
    // And every row in the log alone, beside a file that is gone, which is made first as an empty one: one more step.
    const fs::path killed = folder / "killed" / "preferences.db";
    const PreferenceValues inTheLogAlone = SaveRowsAndCrash(200, killed);
    const struct {
        const char* name;
        std::optional<std::string> file;
        std::string log;
        const PreferenceValues& rows;
        size_t moreSteps;
    } damages[] = {
        {"a damaged cell", damaged, ReadFile(file.string() + "-wal").value(), rows, 0},
        {"a file gone", std::nullopt, ReadFile(killed.string() + "-wal").value(), inTheLogAlone, 1},
    };

    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        std::set<std::string> steps;
        std::map<EEnd, size_t> ends;
        for (const EEnd end : {EEnd::KILL, EEnd::FAILURE}) {
            for (int step = 0;; ++step) {
                SCOPED_TRACE(fmt::format("{} at step {}", end == EEnd::KILL ? "kill" : "failure", step));
                const fs::path copy =
                    folder / fmt::format("{} {}-{}", damage.name, static_cast<int>(end), step) / "preferences.db";
                fs::create_directories(copy.parent_path());
                ASSERT_TRUE((!damage.file || WriteFile(copy, *damage.file)) &&
                            WriteFile(copy.string() + "-wal", damage.log));
                std::string reached;
                const auto endingAtTheStep = [&] {
                    auto store = std::make_shared<SqlitePreferenceStore>(copy);
                    store->onSalvageStep = [&, count = 0](std::string_view a_step) mutable {
                        if (count++ != step)
                            return;
                        reached = a_step;
                        if (end == EEnd::KILL)
                            raise(SIGKILL);
                        throw fs::filesystem_error("write", std::make_error_code(std::errc::no_space_on_device));
                    };
                    return store;
                };

                if (end == EEnd::KILL) {
                    const int status =
                        InAnotherProcess([&] { return Preferences(endingAtTheStep()).Has("record000") ? 0 : 1; });
                    if (status == 0)
                        break;
                    ++ends[end];
                    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
                } else {
                    Preferences preferences(endingAtTheStep());
                    if (reached.empty())
                        break;
                    ++ends[end];
                    steps.insert(reached);
                    for (const auto& [key, value] : damage.rows)
                        EXPECT_EQ(preferences.GetString(key), std::get<std::string>(value)) << key << " in memory";
                    preferences.SetString("written after", "yes");
                    preferences.Commit();
                    EXPECT_FALSE(preferences.IsFailing());
                }
                const auto preferences = Open(copy);
                for (const auto& [key, value] : damage.rows)
                    EXPECT_EQ(preferences->GetString(key), std::get<std::string>(value)) << key;
                EXPECT_EQ(preferences->Has("written after"), end == EEnd::FAILURE);
                EXPECT_EQ(ReadFile(copy.string() + ".damaged"), damage.file.value_or(""));
                EXPECT_TRUE(ReadFile(copy.string() + ".damaged-wal") == damage.log) << "The log aside is not the log";
                EXPECT_FALSE(fs::exists(copy.string() + ".damaged-2"));
                EXPECT_FALSE(fs::exists(copy.string() + ".salvage"));
                EXPECT_FALSE(fs::exists(copy.string() + ".copy"));
            }
        }
        // Each copy aside is a step of its own, between its sync and its name.
        const size_t kSteps = (GetParam() == EAside::COPIES ? 11 : 9) + damage.moreSteps;
        EXPECT_EQ(steps.size(), kSteps) << fmt::format("{}", fmt::join(steps, ", "));
        EXPECT_EQ(steps.contains("name the copy of the file"), GetParam() == EAside::COPIES);
        EXPECT_EQ(ends[EEnd::KILL], kSteps);
        EXPECT_EQ(ends[EEnd::FAILURE], kSteps);
    }
}

INSTANTIATE_TEST_SUITE_P(Kept, SalvageEnded, testing::Values(EAside::LINKS, EAside::COPIES),
                         [](const auto& a_info) { return a_info.param == EAside::LINKS ? "AsLinks" : "AsCopies"; });

// What a power cut would lose where a sync is missing cannot be shown by a kill, as the page cache outlives the
// process, so the order of the calls is read instead: first of a salvage that ends once the damaged file and its log
// have their names aside, then of the one that starts again from them and puts the new file in place.
class SalvageSyncs : public StoredPreferences, public testing::WithParamInterface<EAside> {};

TEST_P(SalvageSyncs, EachStepBeforeTheNextChangesAnything) {
    if (!OnARecordedDisk(GetParam()))
        return;
    const PreferenceValues rows = SaveRows(50);
    SaveLevelAndCrash(5);
    ASSERT_TRUE(fs::exists(file.string() + "-wal"));
    std::string damaged = ReadFile(file).value();
    damaged[CellOf(damaged, "record020", std::get<std::string>(rows.at("record020"))) + 3] = 'X';
    ASSERT_TRUE(WriteFile(file, damaged));

    const fs::path notesFile = std::getenv("RECORDED_DISK_NOTES");
    const auto note = [&](std::string_view a_line) { std::ofstream(notesFile, std::ios::app) << a_line << '\n'; };
    const auto salvage = [&](std::string_view a_endAt) {
        auto store = std::make_shared<SqlitePreferenceStore>(file);
        store->onSalvageStep = [&](std::string_view a_step) {
            note(fmt::format("step\t{}", a_step));
            if (a_step == a_endAt)
                raise(SIGKILL);
        };
        return Preferences(store).GetInt("level");
    };
    note("start");
    InAnotherProcess([&] { return salvage("write the new file"); });
    note("start again");
    EXPECT_EQ(salvage(""), 5);

    std::vector<std::vector<std::string>> notes;
    std::ifstream read(notesFile);
    for (std::string line; std::getline(read, line);) {
        std::vector<std::string>& fields = notes.emplace_back();
        for (std::istringstream in(line); std::getline(in, fields.emplace_back(), '\t');) {
        }
        fields.pop_back();
    }
    const auto find = [&](size_t a_from, const std::vector<std::string>& a_note) {
        return static_cast<size_t>(std::find(notes.begin() + a_from, notes.end(), a_note) - notes.begin());
    };
    const std::string name = file.string(), folderName = fs::canonical(file.parent_path()).string(),
                      real = folderName + "/" + file.filename().string();
    const size_t again = find(0, {"start again"});
    ASSERT_LT(again, notes.size());
    const auto isChange = [&](size_t a_at) {
        const std::vector<std::string>& what = notes[a_at];
        return (what[0] == "link" || what[0] == "rename" || what[0] == "unlink") && what.back() == "0";
    };
    // Before any later change or step.
    const auto folderSyncedAfter = [&](size_t a_at) {
        for (size_t next = a_at + 1; next < notes.size(); ++next) {
            if (notes[next] == std::vector<std::string>{"fsync", folderName, "0"})
                return true;
            if (isChange(next) || notes[next][0] == "step" || notes[next][0].starts_with("start"))
                return false;
        }
        return false;
    };
    const auto syncedBetween = [&](const std::string& a_file, size_t a_from, size_t a_to) {
        return find(a_from, {"fsync", a_file, "0"}) < a_to;
    };

    const char* naming = GetParam() == EAside::LINKS ? "link" : "rename";
    const std::string from = GetParam() == EAside::LINKS ? name : name + ".copy";
    for (const auto& [source, aside] : {std::pair{name + "-wal", name + ".damaged-wal"}, {name, name + ".damaged"}}) {
        SCOPED_TRACE(aside);
        const size_t named = find(0, {naming, GetParam() == EAside::LINKS ? source : from, aside, "0"});
        ASSERT_LT(named, again);
        EXPECT_TRUE(folderSyncedAfter(named));
        if (GetParam() == EAside::COPIES) {
            const size_t copied =
                find(0, {"step", aside.ends_with("-wal") ? "keep the log aside" : "keep the file aside"});
            EXPECT_TRUE(syncedBetween(real + ".copy", copied, named));
        }
    }
    // Started again, the names aside are already there, but perhaps not yet on the disk.
    const size_t removed = find(again, {"unlink", name + "-wal", "0"}),
                 placed = find(again, {"rename", name + ".salvage", name, "0"});
    ASSERT_LT(removed, placed);
    ASSERT_LT(placed, notes.size());
    EXPECT_TRUE(syncedBetween(folderName, find(again, {"step", "set the damaged file aside"}), removed));
    EXPECT_TRUE(folderSyncedAfter(removed));
    EXPECT_TRUE(syncedBetween(real + ".salvage", again, placed));
    EXPECT_TRUE(folderSyncedAfter(placed));
}

INSTANTIATE_TEST_SUITE_P(Kept, SalvageSyncs, testing::Values(EAside::LINKS, EAside::COPIES),
                         [](const auto& a_info) { return a_info.param == EAside::LINKS ? "AsLinks" : "AsCopies"; });

TEST_F(StoredPreferences, AFullDiskLeavesTheDamagedFileInPlaceAndALaterWriteStoresTheSalvage) {
    const PreferenceValues rows = SaveRows(100);
    std::string damaged = ReadFile(file).value();
    damaged[CellOf(damaged, "record050", std::get<std::string>(rows.at("record050"))) + 3] = 'X';
    ASSERT_TRUE(WriteFile(file, damaged));
    {
        std::unique_ptr<Preferences> preferences;
        {
            const FullDisk full(kPage);
            preferences = Open();
            EXPECT_EQ(ReadFile(file), damaged);
            EXPECT_EQ(log.Count("rows that still read in the damaged preferences could not yet be stored"), 1);
            for (const auto& [key, value] : rows)
                EXPECT_EQ(preferences->GetString(key), std::get<std::string>(value)) << key;
            preferences->SetInt("level", 3);
            preferences->Commit();
            EXPECT_TRUE(preferences->IsFailing());
        }
        preferences->Commit();
        EXPECT_FALSE(preferences->IsFailing());
    }
    EXPECT_TRUE(AsSqliteReadsIt(file).bHealthy);
    const auto preferences = Open();
    for (const auto& [key, value] : rows)
        EXPECT_EQ(preferences->GetString(key), std::get<std::string>(value)) << key;
    EXPECT_EQ(preferences->GetInt("level"), 3);
    EXPECT_EQ(ReadFile(file.string() + ".damaged"), damaged);
}

// Where the file system has no second names, the damaged file is copied aside, and a copy that finds no room says so
// in the system's own words: the limit of a file's size, or a file system that is full.
TEST_F(StoredPreferences, ACopyAsideThatFindsNoRoomSaysWhyAndLeavesTheDamagedFileInPlace) {
    if (!OnARecordedDisk(EAside::COPIES))
        return;
    const PreferenceValues rows = SaveRows(100);
    std::string damaged = ReadFile(file).value();
    damaged[CellOf(damaged, "record050", std::get<std::string>(rows.at("record050"))) + 3] = 'X';
    ASSERT_GT(damaged.size(), 5 * kPage);
    const struct {
        const char* name;
        int error;
    } rooms[] = {{"a limit of the file's size", EFBIG}, {"a full file system", ENOSPC}};
    for (const auto& [name, error] : rooms) {
        SCOPED_TRACE(name);
        // Only the administrator may mount one.
        if (error == ENOSPC && geteuid() != 0)
            continue;
        const fs::path copy = folder / name / "preferences.db";
        fs::create_directories(copy.parent_path());
        const int status = InAnotherProcess([&, error = error] {
            std::optional<FullDisk> full;
            if (error == ENOSPC &&
                (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                 mount("tmpfs", copy.parent_path().c_str(), "tmpfs", 0, "size=32k") != 0))
                return 1;
            if (!WriteFile(copy, damaged))
                return 2;
            if (error == EFBIG)
                full.emplace(kPage);
            const auto preferences = Open(copy);
            for (const auto& [key, value] : rows) {
                if (preferences->GetString(key) != std::get<std::string>(value))
                    return 3;
            }
            if (ReadFile(copy) != damaged || fs::exists(copy.string() + ".copy") ||
                fs::exists(copy.string() + ".damaged"))
                return 4;
            return log.Count(fmt::format("could not yet be stored: filesystem error: cannot copy file: {}",
                                         std::strerror(error))) == 1
                       ? 0
                       : 5;
        });
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
}

TEST_F(StoredPreferences, SayASaveIsStoredOnceTheCommitHoldsIt) {
    constexpr std::string_view kLine = "Game saved successfully EUROPE";
    auto preferences = Open();
    {
        const FullDisk full(32'000);
        for (int save = 0; save < 2; ++save) {
            preferences->SetString("map", std::string(100'000, 'a' + save));
            preferences->LogWhenStored(std::string(kLine));
            preferences->Commit();
        }
        EXPECT_EQ(log.Count(kLine), 0);
        EXPECT_TRUE(preferences->IsFailing());
    }
    preferences->Commit();
    EXPECT_FALSE(preferences->IsFailing());
    preferences->Commit();
    EXPECT_EQ(log.Count(kLine), 1);
    preferences.reset();
    EXPECT_EQ(Open()->GetString("map"), std::string(100'000, 'b'));
}

TEST_F(StoredPreferences, AWriteToAFullDiskLeavesTheOldStateWholeAndIsTriedAgain) {
    SaveLevel(1);
    const auto saveOnAFullDisk = [&] {
        auto preferences = Open();
        const FullDisk full(32'000);
        preferences->SetInt("level", 2);
        preferences->SetString("map", std::string(100'000, 'm'));
        preferences->Commit();
        preferences->Commit();
        return preferences;
    };

    saveOnAFullDisk();
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(Open()->GetInt("level"), 1);

    saveOnAFullDisk()->Commit();
    EXPECT_EQ(Open()->GetInt("level"), 2);
    EXPECT_EQ(Open()->GetString("map").size(), 100'000u);
}

TEST_F(StoredPreferences, AReadOnlyFolderIsReadAndWrittenOnceItCanBe) {
    constexpr uid_t kNobody = 65534;
    enum class EBefore { SAVED, CRASHED, DAMAGED };
    for (const EBefore before : {EBefore::SAVED, EBefore::CRASHED, EBefore::DAMAGED}) {
        const int status = InAnotherProcess([&] {
            // Permissions do not bind the administrator.
            if (geteuid() == 0 && (chown(folder.Path().c_str(), kNobody, kNobody) != 0 || setuid(kNobody) != 0))
                return 1;
            before == EBefore::CRASHED ? SaveLevelAndCrash(3) : SaveLevel(3);
            if (before == EBefore::DAMAGED) {
                // The key in the table, which the index still gives whole.
                std::string damaged = ReadFile(file).value();
                const size_t cell = damaged.find("level\x03");
                if (cell == std::string::npos || damaged.find("level\x03", cell + 1) != std::string::npos)
                    return 4;
                damaged[cell + 1] = 'X';
                if (!WriteFile(file, damaged))
                    return 1;
            }
            const auto setWritable = [&](fs::perm_options a_change) {
                fs::permissions(file.parent_path(), fs::perms::owner_write, a_change);
                for (const auto& entry : fs::directory_iterator(file.parent_path()))
                    fs::permissions(entry, fs::perms::owner_write, a_change);
            };

            setWritable(fs::perm_options::remove);
            const auto preferences = Open();
            preferences->SetInt("level", preferences->GetInt("level") + 1);
            preferences->Commit();
            setWritable(fs::perm_options::add);
            preferences->Commit();
            if (before == EBefore::DAMAGED && log.Count("could not yet be stored") != 1)
                return 3;
            // A file that may only be read is no damage.
            if (before != EBefore::DAMAGED && log.Count("could not be opened") != 0)
                return 5;
            return log.Count("will be tried again") == 1 ? 0 : 2;
        });

        EXPECT_EQ(status, 0) << static_cast<int>(before);
        EXPECT_EQ(Open()->GetInt("level"), 4) << static_cast<int>(before);
    }
}

// A file that may not be read is no damage: the start is refused, naming it, and nothing is set aside or written.
TEST_F(StoredPreferences, AStartThatMayNotReadTheSavesIsRefusedAndTouchesNothing) {
    constexpr uid_t kNobody = 65534;
    for (const std::string_view place : {"folder", "file", "log"}) {
        SCOPED_TRACE(place);
        const fs::path copy = folder / place / "preferences.db";
        const int status = InAnotherProcess([&] {
            // Permissions do not bind the administrator.
            if (geteuid() == 0 && (chown(folder.Path().c_str(), kNobody, kNobody) != 0 || setuid(kNobody) != 0))
                return 1;
            SaveLevelAndCrash(3);
            fs::copy(file.parent_path(), copy.parent_path());
            const fs::path denied = place == "folder" ? copy.parent_path()
                                    : place == "file" ? copy
                                                      : fs::path(copy.string() + "-wal");
            const auto listing = [&] {
                std::set<std::pair<std::string, std::string>> files;
                for (const auto& entry : fs::directory_iterator(copy.parent_path()))
                    files.emplace(entry.path().filename(), ReadFile(entry.path()).value_or("?"));
                return files;
            };
            const auto before = listing();
            fs::permissions(denied, fs::perms::none);
            try {
                Open(copy);
                return 2;
            } catch (const DataAccessError& error) {
                if (error.Place() != denied.string() || error.Reason() != std::strerror(EACCES) ||
                    std::string_view(error.what()) != denied.string() + " may not be read: Permission denied")
                    return 3;
            }
            fs::permissions(denied, fs::perms::owner_all);
            if (listing() != before || !log.Lines().empty())
                return 4;
            return Open(copy)->GetInt("level") == 3 ? 0 : 5;
        });
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
}

TEST_F(StoredPreferences, ASecondCopyIsRefusedAndTouchesNothing) {
    SaveLevel(1);
    const auto first = Open();
    const auto changed = fs::last_write_time(file.parent_path());

    EXPECT_THROW(Open(), DataInUseError);
    EXPECT_EQ(fs::last_write_time(file.parent_path()), changed);
    first->SetInt("level", 2);
    first->Commit();
    EXPECT_TRUE(log.Lines().empty());
}

TEST(Preferences, EachFrameStoresWhatWasWrittenInIt) {
    Driver app;
    app.Prefs().SetInt("planted", 1);
    app.Start();
    Service<Preferences>().SetInt("stored", 2);
    app.Step();
    Service<Preferences>().SetInt("lost", 3);
    app.Kill();

    EXPECT_EQ(app.Prefs().GetInt("planted"), 1);
    EXPECT_EQ(app.Prefs().GetInt("stored"), 2);
    EXPECT_FALSE(app.Prefs().Has("lost"));

    app.Restart();
    Service<Preferences>().SetInt("onQuit", 4);
    app.Quit();
    EXPECT_EQ(app.Prefs().GetInt("onQuit"), 4);
}
