// A real save is damaged, a copy at a time, at every page boundary and at random places, and the store is started on
// each copy. TAMBERQUILL_DAMAGES widens the random share.

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <set>

#include "game/flow/GameMode.h"
#include "platform/Files.h"
#include "platform/desktop/SqlitePreferenceStore.h"
#include "tests/robustness/Breadth.h"
#include "tests/robustness/Dice.h"
#include "tests/robustness/Records.h"
#include "tests/support/RecordedLog.h"
#include "tests/support/TempFolder.h"
#include "tests/support/game/GameDriver.h"

using namespace testing;
namespace fs = std::filesystem;

namespace {

/// A connection of the test's own, which never writes.
class Sqlite {
public:
    explicit Sqlite(const fs::path& a_file) {
        sqlite3_open_v2(fmt::format("file:{}?mode=ro&immutable=1", a_file.string()).c_str(), &m_handle,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    }
    ~Sqlite() { sqlite3_close(m_handle); }

    /// The first column of each row, as text; none after an error.
    std::vector<std::string> Texts(const std::string& a_sql) const {
        std::vector<std::string> texts;
        const auto collect = [](void* a_texts, int, char** a_values, char**) {
            static_cast<std::vector<std::string>*>(a_texts)->emplace_back(a_values[0] ? a_values[0] : "");
            return 0;
        };
        sqlite3_exec(m_handle, a_sql.c_str(), collect, &texts, nullptr);
        return texts;
    }

    /// What the statement gives as (key, value), until it ends or fails.
    void Rows(const std::string& a_sql, PreferenceValues& a_rows) const {
        sqlite3_stmt* rows = nullptr;
        if (sqlite3_prepare_v2(m_handle, a_sql.c_str(), -1, &rows, nullptr) == SQLITE_OK) {
            while (sqlite3_step(rows) == SQLITE_ROW) {
                const auto text = [&](int a_column) {
                    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(rows, a_column));
                    return std::string(bytes ? bytes : "", sqlite3_column_bytes(rows, a_column));
                };
                const int type = sqlite3_column_type(rows, 1);
                if (type == SQLITE_INTEGER)
                    a_rows.insert({text(0), int64_t{sqlite3_column_int64(rows, 1)}});
                else if (type == SQLITE_FLOAT)
                    a_rows.insert({text(0), sqlite3_column_double(rows, 1)});
                else if (type != SQLITE_NULL)
                    a_rows.insert({text(0), text(1)});
            }
        }
        sqlite3_finalize(rows);
    }

    void Execute(const char* a_sql) const { sqlite3_exec(m_handle, a_sql, nullptr, nullptr, nullptr); }

private:
    sqlite3* m_handle = nullptr;
};

/// The rows that SQLite gives of the table without its index and with the schema taken as it stands, scanned from
/// either end.
PreferenceValues LenientlyRead(const fs::path& a_file) {
    PreferenceValues rows;
    const Sqlite sqlite(a_file);
    sqlite.Execute("PRAGMA writable_schema=ON");
    for (const char* order : {"ASC", "DESC"})
        sqlite.Rows(fmt::format("SELECT key, value FROM preferences NOT INDEXED ORDER BY rowid {}", order), rows);
    return rows;
}

/// A save as the game leaves it after a few saves, each of which replaced every record, so that pages are free too.
struct RealSave {
    RealSave() {
        GameDriver game;
        const Envelopes envelopes{game.ContentFiles()};
        game.ReplaceStoredValues(envelopes.SealAll(GameRecords()));
        game.Launch();
        game.SwitchTo(Nerin::EGameMode::ASIA);
        game.Quit();
        rows = game.StoredValues();

        const TempFolder folder;
        const fs::path file = folder / "preferences.db";
        PreferenceKeys keys;
        for (const auto& [key, value] : rows)
            keys.insert(key);
        {
            SqlitePreferenceStore store(file);
            store.Load();
            for (int save = 0; save < 3; ++save)
                store.Write(rows, keys);
        }
        bytes = ReadFile(file).value();
        pageSize = std::stoul(Sqlite(file).Texts("PRAGMA page_size").at(0));
        for (const std::string& page : Sqlite(file).Texts("SELECT pageno FROM dbstat"))
            treePages.insert(std::stoul(page) - 1);
    }

    /// The rows of a text whose cell the damage left whole, on a page that it left whole, and that no damage to the
    /// file's header or its free pages could hide from a reading of every page.
    std::vector<std::string> RowsLeftWhole(const std::string& a_damaged) const {
        std::vector<std::string> whole;
        const auto differs = [&](size_t a_from, size_t a_size) {
            return a_damaged.size() < a_from + a_size || a_damaged.compare(a_from, a_size, bytes, a_from, a_size) != 0;
        };
        if (differs(0, 100))
            return whole;
        for (size_t page = 1; page * pageSize < std::min(bytes.size(), a_damaged.size()); ++page) {
            if (!treePages.contains(page) && differs(page * pageSize, pageSize))
                return whole;
        }
        for (const auto& [key, value] : rows) {
            const auto* text = std::get_if<std::string>(&value);
            // Larger values go on to pages of their own, and the healthy file is all that has them whole. Pages keep
            // the bytes of cells that were replaced, where no cell pointer leads.
            size_t cell = text ? bytes.find(key + *text) : std::string::npos;
            while (cell != std::string::npos && !IsCell(cell))
                cell = bytes.find(key + *text, cell + 1);
            if (cell != std::string::npos && !differs(cell / pageSize * pageSize, pageSize))
                whole.push_back(key);
        }
        return whole;
    }

    /// The key is where a record of a cell of a table's leaf begins: after the sizes of its payload and its rowid, and
    /// the record's header.
    bool IsCell(size_t a_key) const {
        const size_t page = a_key / pageSize * pageSize;
        const auto byte = [&](size_t a_at) { return size_t{static_cast<unsigned char>(bytes[page + a_at])}; };
        const auto skipNumber = [&](size_t a_at, size_t* a_value = nullptr) {
            size_t value = 0, at = a_at;
            for (; at < a_at + 8 && byte(at) >= 0x80; ++at)
                value = value << 7 | (byte(at) & 0x7F);
            if (a_value)
                *a_value = value << 7 | byte(at);
            return at + 1;
        };
        const size_t header = page == 0 ? 100 : 0;
        if (!treePages.contains(page / pageSize) || byte(header) != 13)
            return false;
        for (size_t cell = 0; cell < (byte(header + 3) << 8 | byte(header + 4)); ++cell) {
            const size_t record =
                skipNumber(skipNumber(byte(header + 8 + 2 * cell) << 8 | byte(header + 9 + 2 * cell)));
            size_t recordHeader = 0;
            skipNumber(record, &recordHeader);
            if (page + record + recordHeader == a_key)
                return true;
        }
        return false;
    }

    PreferenceValues rows;
    std::string bytes;
    size_t pageSize = 0;
    /// From 0, those of the table, its index, and their overflow.
    std::set<size_t> treePages;
};

struct Damage {
    std::string name;
    std::string bytes;
};

std::vector<Damage> Damages(const RealSave& a_save) {
    std::vector<Damage> damages;
    const std::string& bytes = a_save.bytes;
    for (size_t page = 0; page * a_save.pageSize < bytes.size(); ++page) {
        if (page > 0)
            damages.push_back({fmt::format("cut at page {}", page), bytes.substr(0, page * a_save.pageSize)});
        // The kind of page.
        std::string flipped = bytes;
        flipped[page * a_save.pageSize + (page == 0 ? 100 : 0)] ^= 0x40;
        damages.push_back({fmt::format("header of page {} changed", page), flipped});
    }
    Dice dice(17);
    for (int i = 0; i < Breadth("TAMBERQUILL_DAMAGES", 24); ++i) {
        const size_t offset = 1 + dice.Below(bytes.size() - 1);
        damages.push_back({fmt::format("cut at {}", offset), bytes.substr(0, offset)});
        std::string flipped = bytes;
        flipped[offset] = static_cast<char>(flipped[offset] ^ (1 + dice.Below(255)));
        damages.push_back({fmt::format("byte {} flipped", offset), flipped});
    }
    return damages;
}

}  // namespace

TEST(DamagedFile, GivesEveryRowThatAnyReadingGivesAndIsLoggedAndKept) {
    const RealSave save;
    ASSERT_GE(save.rows.size(), 30u);
    ASSERT_GE(save.bytes.size() / save.pageSize, 5u);
    size_t lenient = 0, whole = 0;
    int noticed = 0;
    const std::vector<Damage> damages = Damages(save);
    for (const auto& [name, bytes] : damages) {
        SCOPED_TRACE(name);
        const TempFolder folder;
        const fs::path file = folder / "preferences.db";
        ASSERT_TRUE(WriteFile(file, bytes));
        const std::vector<std::string> check = Sqlite(file).Texts("PRAGMA integrity_check");
        PreferenceValues expected = LenientlyRead(file);
        lenient += expected.size();
        for (const std::string& key : save.RowsLeftWhole(bytes)) {
            whole += !expected.contains(key);
            expected.insert_or_assign(key, save.rows.at(key));
        }

        RecordedLog log;
        { const Preferences started(std::make_shared<SqlitePreferenceStore>(file)); }
        PreferenceValues live;
        Sqlite(file).Rows("SELECT key, value FROM preferences", live);
        for (const auto& [key, value] : expected) {
            const auto kept = live.find(key);
            EXPECT_TRUE(kept != live.end() && kept->second == value) << key;
        }

        if (check != std::vector<std::string>{"ok"}) {
            ++noticed;
            EXPECT_EQ(log.Count(fmt::format("The preferences in {} could not be opened", file.string())), 1);
            EXPECT_EQ(ReadFile(file.string() + ".damaged"), bytes);
        }
        EXPECT_EQ(Sqlite(file).Texts("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    }
    fmt::print("{} damages, {} noticed by the integrity check: of {} rows, SQLite read {}, and {} more were whole\n",
               damages.size(), noticed, damages.size() * save.rows.size(), lenient, whole);
    EXPECT_GT(noticed, static_cast<int>(damages.size() / 2));
}
