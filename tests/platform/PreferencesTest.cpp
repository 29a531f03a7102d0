#include "platform/Preferences.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/desktop/SqlitePreferenceStore.h"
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
        sqlite3_exec(db, "PRAGMA quick_check", collect, &check, nullptr);
        bHealthy = check == std::vector<std::string>{"ok"};
        // Asked for the keys alone, SQLite reads them from the index of the keys, which is what was cut short here.
        sqlite3_exec(db, "SELECT key, value FROM preferences ORDER BY rowid", collect, &keys, nullptr);
        sqlite3_close(db);
    }

    bool bHealthy = false;
    std::vector<std::string> keys;
};

class StoredPreferences : public testing::Test {
protected:
    std::unique_ptr<Preferences> Open() const {
        return std::make_unique<Preferences>(std::make_shared<SqlitePreferenceStore>(file));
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
    for (const bool bCrashed : {false, true}) {
        const int status = InAnotherProcess([&] {
            // Permissions do not bind the administrator.
            if (geteuid() == 0 && (chown(folder.Path().c_str(), kNobody, kNobody) != 0 || setuid(kNobody) != 0))
                return 1;
            bCrashed ? SaveLevelAndCrash(3) : SaveLevel(3);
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
            return log.Count("will be tried again") == 1 ? 0 : 2;
        });

        EXPECT_EQ(status, 0) << bCrashed;
        EXPECT_EQ(Open()->GetInt("level"), 4) << bCrashed;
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
