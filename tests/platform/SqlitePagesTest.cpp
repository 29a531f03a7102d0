#include "platform/desktop/SqlitePages.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <set>

#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/desktop/SqlitePreferenceStore.h"
#include "tests/support/RecordedLog.h"
#include "tests/support/Resummed.h"
#include "tests/support/TempFolder.h"

namespace SqlitePages {

void PrintTo(const TableRow& a_row, std::ostream* a_stream) {
    *a_stream << a_row.rowid << " " << a_row.key.substr(0, 20) << " = "
              << std::visit([](const auto& a_value) { return fmt::format("{}", a_value).substr(0, 20); }, a_row.value);
}

void PrintTo(const IndexEntry& a_entry, std::ostream* a_stream) {
    *a_stream << a_entry.key.substr(0, 20) << " at " << a_entry.rowid;
}

}  // namespace SqlitePages

namespace fs = std::filesystem;
using SqlitePages::IndexEntry;
using SqlitePages::TableRow;

namespace {

constexpr std::size_t kPageSize = 4096;
constexpr std::size_t kFrameSize = 24 + kPageSize;
constexpr std::string_view kLog = "-wal";

fs::path LogOf(const fs::path& a_file) {
    return fs::path(a_file) += kLog;
}

std::string Bytes(const fs::path& a_file) {
    return ReadFile(a_file).value_or("");
}

void Put(const fs::path& a_file, std::string_view a_bytes) {
    ASSERT_TRUE(WriteFile(a_file, a_bytes)) << a_file;
}

/// A database and its log, byte for byte.
struct Files {
    std::string database;
    std::string log;  // Empty when there is none.

    void WriteTo(const fs::path& a_file) const {
        Put(a_file, database);
        std::error_code ignored;
        fs::remove(LogOf(a_file), ignored);
        if (!log.empty())
            Put(LogOf(a_file), log);
    }
};

/// One plain connection: the save sets the store's pragmas itself, and a reading takes SQLite's defaults.
class Connection {
public:
    explicit Connection(const fs::path& a_file) {
        sqlite3* handle = nullptr;
        sqlite3_open(a_file.c_str(), &handle);
        m_handle.reset(handle);
    }

    void Execute(const std::string& a_sql) {
        char* message = nullptr;
        if (sqlite3_exec(m_handle.get(), a_sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            ADD_FAILURE() << a_sql << ": " << (message ? message : "");
            sqlite3_free(message);
        }
    }

    /// Each row's columns, as integers, reals or bytes; NULL is none.
    using Value = std::optional<PreferenceValue>;
    std::vector<std::vector<Value>> Query(const std::string& a_sql) {
        std::vector<std::vector<Value>> rows;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_handle.get(), a_sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << a_sql << ": " << sqlite3_errmsg(m_handle.get());
            return rows;
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<Value>& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                switch (sqlite3_column_type(statement, column)) {
                    case SQLITE_INTEGER:
                        row.emplace_back(int64_t{sqlite3_column_int64(statement, column)});
                        break;
                    case SQLITE_FLOAT:
                        row.emplace_back(sqlite3_column_double(statement, column));
                        break;
                    case SQLITE_NULL:
                        row.emplace_back();
                        break;
                    default:
                        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
                        row.emplace_back(std::string(bytes ? bytes : "", sqlite3_column_bytes(statement, column)));
                }
            }
        }
        sqlite3_finalize(statement);
        return rows;
    }

    std::int64_t Number(const std::string& a_sql) { return std::get<int64_t>(Query(a_sql).at(0).at(0).value()); }

private:
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> m_handle{nullptr, sqlite3_close};
};

using Overflow = std::pair<std::uint32_t, std::size_t>;

/// A row of the preferences table as SQLite reads it, NULL values too, with the pages that hold it.
struct StoredRow {
    TableRow row;
    bool bNull = false;
    std::uint32_t leaf = 0;
    std::size_t cell = 0;  // Its place in the leaf's array of cell pointers.
    /// Each overflow page, with how many bytes of the payload it holds.
    std::vector<Overflow> overflow;
};

/// What SQLite itself reads of a copy of the files, which it may then fold and change as it likes.
struct AsSqliteReadsIt {
    explicit AsSqliteReadsIt(const Files& a_files) {
        const TempFolder folder;
        const fs::path file = folder / "copy.db";
        a_files.WriteTo(file);
        Connection sqlite(file);
        for (auto& row : sqlite.Query("SELECT rowid, key, value FROM preferences ORDER BY rowid")) {
            StoredRow& stored = all.emplace_back();
            stored.row.rowid = std::get<int64_t>(*row[0]);
            stored.row.key = std::get<std::string>(*row[1]);
            stored.bNull = !row[2];
            if (row[2])
                stored.row.value = *row[2];
        }
        pages = sqlite.Number("PRAGMA page_count");
        freePages = sqlite.Number("PRAGMA freelist_count");
        for (auto& entry : sqlite.Query("SELECT key, rowid FROM preferences ORDER BY key"))
            index.push_back({std::get<std::string>(*entry[0]), std::get<int64_t>(*entry[1])});

        // The leaves of the table, in the order of their rows, each followed by the overflow pages of its cells.
        std::size_t next = 0;
        std::size_t firstOfLeaf = 0;
        for (auto& page : sqlite.Query("SELECT path, pageno, pagetype, ncell, payload FROM dbstat "
                                       "WHERE name = 'preferences' ORDER BY path")) {
            const auto& path = std::get<std::string>(*page[0]);
            const auto number = static_cast<std::uint32_t>(std::get<int64_t>(*page[1]));
            const auto& type = std::get<std::string>(*page[2]);
            if (type == "leaf") {
                firstOfLeaf = next;
                for (int64_t cell = 0; cell < std::get<int64_t>(*page[3]); ++cell) {
                    all.at(next).cell = cell;
                    all.at(next++).leaf = number;
                }
            } else if (type == "overflow") {
                const std::size_t cell = std::stoul(path.substr(path.rfind('/') + 1, 3), nullptr, 16);
                all.at(firstOfLeaf + cell).overflow.emplace_back(number, std::get<int64_t>(*page[4]));
            }
        }
        EXPECT_EQ(next, all.size());
        for (const StoredRow& stored : all) {
            if (!stored.bNull)
                rows.push_back(stored.row);
        }
    }

    std::vector<StoredRow> all;
    std::vector<TableRow> rows;
    std::vector<IndexEntry> index;
    std::int64_t pages = 0;
    std::int64_t freePages = 0;
};

struct Read {
    explicit Read(const Files& a_files) {
        SqlitePages::Reading reading = SqlitePages::Read(
            a_files.database, a_files.log.empty() ? std::nullopt : std::optional<std::string_view>(a_files.log));
        rows = std::move(reading.rows);
        index = std::move(reading.index);
        std::ranges::sort(rows, {}, &TableRow::rowid);
        std::ranges::sort(index, [](const IndexEntry& a_left, const IndexEntry& a_right) {
            return std::tie(a_left.key, a_left.rowid) < std::tie(a_right.key, a_right.rowid);
        });
    }

    std::vector<TableRow> rows;
    std::vector<IndexEntry> index;
};

/// A few are longer than an index page holds, so that the index has overflow pages too.
std::string Key(int a_row) {
    return fmt::format("k{:03}:{}", a_row, std::string(a_row % 50 == 7 ? 1500 : 0, '#'));
}

/// Long enough, every seventh row, to span overflow pages; integers of every width; reals; texts; a few blobs and
/// NULLs.
std::string ValueOf(int a_row, int a_version) {
    const int kind = a_row % 7;
    if (kind == 0)
        return fmt::format("'{}'", std::string(1000 + 20 * a_row + 1000 * a_version, 'a' + (a_row + a_version) % 20));
    if (kind == 1) {
        constexpr std::int64_t kIntegers[] = {0,
                                              1,
                                              -1,
                                              127,
                                              -128,
                                              32767,
                                              -32768,
                                              8388607,
                                              -8388608,
                                              2147483647,
                                              -2147483648LL,
                                              1LL << 46,
                                              -(1LL << 47),
                                              std::numeric_limits<std::int64_t>::max(),
                                              std::numeric_limits<std::int64_t>::min()};
        return fmt::format("{}", kIntegers[(a_row / 7 + a_version) % std::size(kIntegers)]);
    }
    if (kind == 2)
        return fmt::format("{}", a_row * 1.25 - 100.0 / 3 + a_version);
    if (kind == 3)
        return a_row % 14 == 3 ? "NULL" : fmt::format("zeroblob({})", a_row % 50);
    return fmt::format("'{}'", std::string(10 + a_row % 180, 'v' + a_version % 4));
}

/// A save as the store leaves it in play: rows of every kind checkpointed into the file, with rows replaced and deleted
/// so that its free list holds their pages; then, only in the log, more commits, among them one that shrinks the file,
/// and a transaction still open whose pages spilled into the log.
struct Save {
    explicit Save(bool a_bSecureDelete) {
        const TempFolder folder;
        const fs::path file = folder / "preferences.db";
        Connection live(file);
        live.Execute("PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL");
        live.Execute(fmt::format("PRAGMA secure_delete={}", a_bSecureDelete ? "ON" : "OFF"));
        live.Execute("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
        const auto put = [&](int a_row, int a_version) {
            live.Execute(fmt::format("INSERT OR REPLACE INTO preferences VALUES('{}', {})", Key(a_row),
                                     ValueOf(a_row, a_version)));
        };
        const auto erase = [&](int a_row) {
            live.Execute(fmt::format("DELETE FROM preferences WHERE key = '{}'", Key(a_row)));
            deleted.push_back(Key(a_row));
        };
        const auto inOne = [&](auto a_work) {
            live.Execute("BEGIN");
            a_work();
            live.Execute("COMMIT");
        };

        inOne([&] {
            for (int row = 0; row < 500; ++row)
                put(row, 0);
        });
        inOne([&] {
            for (int row = 0; row < 500; row += 5)
                put(row, 1);
            for (int row = 100; row < 160; ++row)
                erase(row);
        });
        live.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
        inOne([&] {
            for (int row = 200; row < 240; ++row)
                erase(row);
        });
        live.Execute("VACUUM");
        inOne([&] {
            for (int row = 0; row < 60; ++row)
                erase(row);
        });
        inOne([&] {
            for (int row = 500; row < 530; ++row)
                put(row, 0);
            for (int row = 61; row < 100; row += 3)
                put(row, 2);
        });
        inOne([&] {
            for (int row = 300; row < 360; ++row)
                erase(row);
        });
        const std::size_t committed = fs::file_size(LogOf(file));
        live.Execute("PRAGMA cache_size=2");
        live.Execute("BEGIN");
        for (int row = 600; row < 620; ++row)
            live.Execute(fmt::format("INSERT INTO preferences VALUES('{}', '{}')", Key(row), std::string(900, 'u')));
        spilled = fs::file_size(LogOf(file)) - committed;
        files = {Bytes(file), Bytes(LogOf(file))};
        live.Execute("ROLLBACK");
    }

    /// The same rows folded into the file by SQLite, with no log.
    Files Checkpointed() const {
        const TempFolder folder;
        files.WriteTo(folder / "fold.db");
        Connection(folder / "fold.db").Execute("PRAGMA wal_checkpoint(TRUNCATE)");
        return {Bytes(folder / "fold.db"), {}};
    }

    Files files;
    std::vector<std::string> deleted;
    std::size_t spilled = 0;
};

const Save& SaveOf(bool a_bSecureDelete) {
    static const Save kSaves[] = {Save(false), Save(true)};
    return kSaves[a_bSecureDelete];
}

std::size_t ValueSize(const PreferenceValue& a_value) {
    if (const auto* text = std::get_if<std::string>(&a_value))
        return text->size();
    if (std::holds_alternative<double>(a_value))
        return 8;
    const std::int64_t integer = std::get<int64_t>(a_value);
    if (integer == 0 || integer == 1)
        return 0;
    for (const std::size_t width : {1, 2, 3, 4, 6})
        if (integer >= -(std::int64_t{1} << (8 * width - 1)) && integer < (std::int64_t{1} << (8 * width - 1)))
            return width;
    return 8;
}

std::string BigEndian32(std::uint32_t a_number) {
    return {static_cast<char>(a_number >> 24), static_cast<char>(a_number >> 16), static_cast<char>(a_number >> 8),
            static_cast<char>(a_number)};
}

std::uint32_t BigEndian32At(std::string_view a_bytes, std::size_t a_at) {
    std::uint32_t number = 0;
    for (std::size_t byte = 0; byte < 4; ++byte)
        number = number << 8 | static_cast<std::uint8_t>(a_bytes[a_at + byte]);
    return number;
}

/// Where in its leaf page a row's key begins, worked out from the healthy bytes: a little after the start of its cell,
/// which its pointer gives. Other copies of it may lie in the page's free space.
std::size_t KeyAt(std::string_view a_page, const StoredRow& a_row) {
    constexpr std::size_t kPointers = 8;
    const std::size_t cell = static_cast<std::uint8_t>(a_page[kPointers + 2 * a_row.cell]) << 8 |
                             static_cast<std::uint8_t>(a_page[kPointers + 2 * a_row.cell + 1]);
    const std::size_t key = a_page.find(a_row.row.key, cell);
    EXPECT_LT(key, cell + 16) << a_row.row.key;
    return key;
}

/// Where in its leaf page a row's cell ends: after its key, the value, or the part of the value that the page holds
/// followed by the number of the first overflow page.
std::size_t CellEnd(const std::string& a_database, const StoredRow& a_row) {
    const std::string_view page = std::string_view(a_database).substr((a_row.leaf - 1) * kPageSize, kPageSize);
    const std::size_t key = KeyAt(page, a_row);
    const std::size_t value = key + a_row.row.key.size();
    if (a_row.overflow.empty())
        return value + (a_row.bNull ? 0 : ValueSize(a_row.row.value));
    const auto& text = std::get<std::string>(a_row.row.value);
    std::size_t local = 0;
    while (value + local < page.size() && page[value + local] == text[local])
        ++local;
    for (std::size_t part = local + 1; part-- > 0;) {
        if (page.substr(value + part, 4) == BigEndian32(a_row.overflow.front().first))
            return value + part + 4;
    }
    ADD_FAILURE() << "no overflow page after the local part of " << a_row.row.key;
    return page.size();
}

}  // namespace

TEST(SqlitePages, ReadEveryRowThatSqliteReadsAndNothingDeleted) {
    for (const bool bSecureDelete : {false, true}) {
        const Save& save = SaveOf(bSecureDelete);
        ASSERT_GT(save.spilled, 0u) << "the open transaction never reached the log";
        for (const Files& files : {save.files, save.Checkpointed()}) {
            const bool bLog = !files.log.empty();
            SCOPED_TRACE(fmt::format("secure delete {}, log {}", bSecureDelete, bLog));
            const AsSqliteReadsIt healthy(files);
            ASSERT_GT(healthy.rows.size(), 250u);
            ASSERT_GT(healthy.freePages, 5);
            const Read read(files);
            EXPECT_EQ(read.rows, healthy.rows);
            EXPECT_EQ(read.index, healthy.index);

            // What the reading leaves out is there to be found: deleted rows in free pages, rows of the file
            // beyond the size that the log's last commit gave it, and the open transaction's rows in the log.
            const std::string all = files.database + files.log;
            if (!bSecureDelete)
                EXPECT_TRUE(std::ranges::any_of(save.deleted,
                                                [&](auto& a_key) { return all.find(a_key) != std::string::npos; }));
            if (bLog) {
                EXPECT_GT(files.database.size(), healthy.pages * kPageSize);
                EXPECT_NE(AsSqliteReadsIt({files.database, {}}).rows, healthy.rows);
                EXPECT_NE(files.log.find(Key(600)), std::string::npos);
            }
        }
    }
}

TEST(SqlitePages, ReadEveryCommittedTransactionOfTheLogWhoseFramesAreWhole) {
    // Freed pages hold zeros here, so that a page read as an earlier transaction left it gives no row deleted before.
    const Files whole = SaveOf(true).files;
    const std::size_t frames = (whole.log.size() - 32) / kFrameSize;
    ASSERT_GT(frames, 20u);
    ASSERT_EQ(whole.log.size(), 32 + frames * kFrameSize);
    std::vector<std::uint32_t> pageOf;
    std::vector<std::size_t> commits;  // The frames that end a transaction.
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const std::string_view header = std::string_view(whole.log).substr(32 + frame * kFrameSize, 24);
        pageOf.push_back(BigEndian32At(header, 0));
        if (BigEndian32At(header, 4) != 0)
            commits.push_back(frame);
    }
    ASSERT_GE(commits.size(), 4u);
    ASSERT_LT(commits.back() + 1, frames) << "no frames of an open transaction after the last commit";

    // What SQLite reads after each commit, by the number of frames up to it; and every row that any of them holds.
    std::map<std::size_t, AsSqliteReadsIt> states;
    states.try_emplace(0, Files{whole.database, {}});
    for (const std::size_t commit : commits)
        states.try_emplace(commit + 1, Files{whole.database, whole.log.substr(0, 32 + (commit + 1) * kFrameSize)});
    const AsSqliteReadsIt& last = states.at(commits.back() + 1);
    const auto byContent = [](const TableRow& a_left, const TableRow& a_right) {
        return std::tie(a_left.rowid, a_left.key, a_left.value) < std::tie(a_right.rowid, a_right.key, a_right.value);
    };
    std::vector<TableRow> ever;
    for (const auto& [end, state] : states)
        ever.insert(ever.end(), state.rows.begin(), state.rows.end());
    std::ranges::sort(ever, byContent);

    const auto expectState = [&](const Files& a_files, std::size_t a_end, bool a_bDamaged, const std::string& a_name) {
        const AsSqliteReadsIt& state = states.at(a_end);
        const Read read(a_files);
        EXPECT_EQ(read.rows, state.rows) << a_name;
        EXPECT_EQ(read.index, state.index) << a_name;
        EXPECT_EQ(SqlitePages::LogBytesAreDamaged(a_files.log), a_bDamaged) << a_name;
    };
    // SQLite reads the same from the file that the page reader lays out, where the damage costs no page.
    const auto expectSqliteToReadItMended = [&](const Files& a_files, const std::string& a_name) {
        const TempFolder folder;
        a_files.WriteTo(folder / "mended.db");
        EXPECT_EQ(AsSqliteReadsIt({SqlitePages::Mended(folder / "mended.db"), {}}).rows, last.rows) << a_name;
    };
    // A committed transaction with a damaged frame gives its other frames, so only the rows on that frame's page can
    // be lost, and then only where no later transaction wrote the page again. Its page is read as it was before, and
    // so are the other pages that the transaction wrote, for the rows that it may have moved onto the damaged page:
    // they give older rows of keys that the rest lacks, such as those that it deleted.
    const auto expectAllButThePage = [&](const Files& a_files, std::size_t a_frame, const std::string& a_name) {
        const std::uint32_t page = pageOf[a_frame];
        const bool bWrittenAgain = std::find(pageOf.begin() + a_frame + 1, pageOf.begin() + commits.back() + 1, page) !=
                                   pageOf.begin() + commits.back() + 1;
        std::vector<TableRow> notOnIt;
        if (bWrittenAgain) {
            expectSqliteToReadItMended(a_files, a_name);
            EXPECT_EQ(Read(a_files).index, last.index) << a_name;
            notOnIt = last.rows;
        }
        for (const StoredRow& stored : last.all) {
            if (!bWrittenAgain && !stored.bNull && stored.leaf != page &&
                std::ranges::find(stored.overflow, page, &Overflow::first) == stored.overflow.end())
                notOnIt.push_back(stored.row);
        }
        std::ranges::sort(notOnIt, byContent);
        std::vector<TableRow> rows = Read(a_files).rows;
        std::ranges::sort(rows, byContent);
        EXPECT_TRUE(std::ranges::includes(rows, notOnIt, byContent)) << a_name;
        EXPECT_TRUE(std::ranges::includes(ever, rows, byContent)) << a_name;
        EXPECT_TRUE(SqlitePages::LogBytesAreDamaged(a_files.log)) << a_name;
    };
    const auto flipped = [&](std::size_t a_at) {
        Files files = whole;
        files.log[a_at] ^= 0x10;
        return files;
    };

    // SQLite passes over a log whose header is damaged, and every save in it. Here the frames still give them: the
    // header's sum stands in for a damaged part, the part for a damaged sum, and the frames give the salts.
    for (const std::size_t header : {0, 3, 4, 8, 10, 12, 16, 19, 20, 23, 24, 27, 28, 31}) {
        expectState(flipped(header), commits.back() + 1, true, fmt::format("flip at {}", header));
        expectSqliteToReadItMended(flipped(header), fmt::format("flip at {}", header));
    }
    expectState({whole.database, whole.log.substr(0, 20)}, 0, false, "a log cut inside its header");

    // At every frame: a cut at its start or inside it, or a flip in its page number, the size after a commit, either
    // salt, its sum or its page.
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const std::size_t start = 32 + frame * kFrameSize;
        const std::size_t inPage = 24 + frame * 97 % kPageSize;
        // The transaction that the frame is in, and the frames of those before it.
        const auto commit = std::ranges::lower_bound(commits, frame);
        const std::size_t before = commit == commits.begin() ? 0 : *std::prev(commit) + 1;
        for (const std::size_t cut : {start, start + inPage}) {
            const std::string name = fmt::format("cut at {}", cut);
            expectState({whole.database, whole.log.substr(0, cut)},
                        commit == commits.end() ? commits.back() + 1 : before, false, name);
        }
        for (const std::size_t part :
             {std::size_t{2}, std::size_t{6}, std::size_t{10}, std::size_t{15}, std::size_t{19}, inPage}) {
            const std::string name = fmt::format("flip at {} in frame {}", start + part, frame);
            const Files files = flipped(start + part);
            if (commit == commits.end())  // The open transaction, which no reading holds.
                expectState(files, commits.back() + 1, false, name);
            else if (part == 10 || part == 15)  // The salts are not summed, and the frame's sum runs on from the last.
                expectState(files, commits.back() + 1, true, name);
            else if (*commit == commits.back() && (part != 6 || frame == *commit)) {
                // The last, which a cut may tear, unless a frame of the next transaction shows that it was synced. A
                // damaged sum before its commit frame is no more than that: the next frame runs on from the sum worked
                // out over its frame. Nor is a page number flipped beyond every size: the sum names the page.
                const Files cut{files.database, files.log.substr(0, 32 + (*commit + 1) * kFrameSize)};
                if ((part == 19 && frame != *commit) || part == 2)
                    expectState(cut, commits.back() + 1, true, name + " with nothing after the last commit");
                else
                    expectState(cut, before, false, name + " with nothing after the last commit");
                expectAllButThePage(files, frame, name);
            } else {  // A commit in the middle of the last can only be damage, and ends one that was committed.
                expectAllButThePage(files, frame, name);
            }
        }
    }
}

TEST(SqlitePages, ACutGivesTheRowsWhoseCellsItLeftWhole) {
    // Freed pages hold zeros here, so that the pages of a free list cut short give back no deleted rows.
    const Files whole = SaveOf(true).Checkpointed();
    const AsSqliteReadsIt healthy(whole);
    const std::size_t pages = whole.database.size() / kPageSize;
    ASSERT_GT(pages, 50u);

    std::vector<std::size_t> cuts;
    for (std::size_t page = 1; page < pages; ++page) {
        for (const std::size_t inside : {std::size_t{0}, std::size_t{5}, 1000 + page * 211 % 3000, kPageSize - 1})
            cuts.push_back(page * kPageSize + inside);
    }
    for (const std::size_t cut : cuts) {
        std::vector<TableRow> expected;
        for (const StoredRow& stored : healthy.all) {
            const std::size_t leaf = (stored.leaf - 1) * kPageSize;
            bool bWhole = !stored.bNull && leaf + CellEnd(whole.database, stored) <= cut;
            for (const auto& [page, payload] : stored.overflow)
                bWhole = bWhole && (page - 1) * kPageSize + 4 + payload <= cut;
            if (bWhole)
                expected.push_back(stored.row);
        }
        const Read read({whole.database.substr(0, cut), {}});
        EXPECT_EQ(read.rows, expected) << "cut at " << cut;
        EXPECT_TRUE(std::ranges::includes(healthy.index, read.index,
                                          [](auto& a_left, auto& a_right) {
                                              return std::tie(a_left.key, a_left.rowid) <
                                                     std::tie(a_right.key, a_right.rowid);
                                          }))
            << "cut at " << cut;
    }
}

TEST(SqlitePages, AFlippedByteCostsTheCellsThatItHitsAndNoMore) {
    // Freed pages hold zeros here, so that a free list that no longer reads gives back no deleted rows.
    const Files whole = SaveOf(true).Checkpointed();
    const AsSqliteReadsIt healthy(whole);
    const auto offsetOf = [](std::uint32_t a_page) { return std::size_t{a_page - 1} * kPageSize; };
    const auto pageOf = [&](std::uint32_t a_page) {
        return std::string_view(whole.database).substr(offsetOf(a_page), kPageSize);
    };
    const auto rowWith = [&](auto a_test) {
        return *std::ranges::find_if(healthy.all,
                                     [&](const StoredRow& a_row) { return !a_row.bNull && a_test(a_row); });
    };
    const StoredRow small = rowWith([](auto& a_row) {
        const auto* text = std::get_if<std::string>(&a_row.row.value);
        return text && !text->empty() && text->front() != '\0' && a_row.overflow.empty();
    });
    const StoredRow large = rowWith([](auto& a_row) { return a_row.overflow.size() >= 2; });
    const std::uint32_t leaf = healthy.all[healthy.all.size() / 2].leaf;
    const std::int64_t firstOnLeaf = rowWith([&](auto& a_row) { return a_row.leaf == leaf; }).row.rowid;
    std::uint32_t indexPage = 0;
    {
        const TempFolder folder;
        whole.WriteTo(folder / "index.db");
        for (auto& page : Connection(folder / "index.db")
                              .Query("SELECT pageno FROM dbstat WHERE name = 'sqlite_autoindex_preferences_1'")) {
            const auto number = static_cast<std::uint32_t>(std::get<int64_t>(*page[0]));
            if (pageOf(number).find(small.row.key) != std::string_view::npos)
                indexPage = number;
        }
    }
    ASSERT_NE(indexPage, 0u);

    const auto without = [&](auto a_test) {
        std::vector<TableRow> rows;
        for (const StoredRow& stored : healthy.all) {
            if (!stored.bNull && !a_test(stored))
                rows.push_back(stored.row);
        }
        return rows;
    };
    const auto changed = [&](const StoredRow& a_row, auto a_change) {
        std::vector<TableRow> rows = healthy.rows;
        a_change(std::get<std::string>(std::ranges::find(rows, a_row.row)->value));
        return rows;
    };
    const std::size_t smallKey = offsetOf(small.leaf) + KeyAt(pageOf(small.leaf), small);
    const std::size_t smallEnd = offsetOf(small.leaf) + CellEnd(whole.database, small);
    const std::size_t largeOnItsLeaf =
        CellEnd(whole.database, large) - 4 - KeyAt(pageOf(large.leaf), large) - large.row.key.size();
    const std::size_t link = offsetOf(large.overflow.front().first);
    std::vector<IndexEntry> keyInIndex = healthy.index;
    std::ranges::find(keyInIndex, small.row.key, &IndexEntry::key)->key[0] = 'K';
    std::ranges::sort(keyInIndex, {}, &IndexEntry::key);
    std::vector<TableRow> keyInTable = healthy.rows;
    std::ranges::find(keyInTable, small.row)->key[0] = 'K';

    struct Case {
        std::string name;
        std::size_t at;
        std::string bytes;
        std::vector<TableRow> rows;
        std::optional<std::vector<IndexEntry>> index;  // None: fewer entries than were there, and no other.
    };
    const Case cases[] = {
        {"a leaf's type", offsetOf(leaf), "\xF2", without([&](auto& a_row) { return a_row.leaf == leaf; }),
         healthy.index},
        {"a leaf's count of cells", offsetOf(leaf) + 3, std::string("\0\1", 2),
         without([&](auto& a_row) { return a_row.leaf == leaf && a_row.row.rowid != firstOnLeaf; }), healthy.index},
        {"an index page's type", offsetOf(indexPage), "\xF2", healthy.rows, std::nullopt},
        {"a key in the table", smallKey, "K", keyInTable, healthy.index},
        {"a key in the index", offsetOf(indexPage) + pageOf(indexPage).find(small.row.key), "K", healthy.rows,
         keyInIndex},
        {"a value", smallEnd - 1, "?", changed(small, [](std::string& a_value) { a_value.back() = '?'; }),
         healthy.index},
        {"a value on an overflow page", link + 100, "?",
         changed(large, [&](std::string& a_value) { a_value.at(largeOnItsLeaf + 96) = '?'; }), healthy.index},
        {"an overflow page's link, to itself", link, BigEndian32(large.overflow.front().first),
         without([&](auto& a_row) { return a_row.row == large.row; }), healthy.index},
        {"an overflow page's link, beyond the file", link, "\xFF\xFF\xFF\xFF",
         without([&](auto& a_row) { return a_row.row == large.row; }), healthy.index},
        {"an overflow page's link, to none", link, std::string(4, '\0'),
         without([&](auto& a_row) { return a_row.row == large.row; }), healthy.index},
        {"the page size", 16, "\x50", healthy.rows, healthy.index},
        {"the bytes reserved at the end of each page", 20, "\x10", healthy.rows, healthy.index},
        {"the free list's first page, to a leaf", 32, BigEndian32(leaf), healthy.rows, healthy.index},
    };
    for (const Case& damage : cases) {
        Files files = whole;
        files.database.replace(damage.at, damage.bytes.size(), damage.bytes);
        ASSERT_NE(files.database, whole.database) << damage.name;
        const Read read(files);
        EXPECT_EQ(read.rows, damage.rows) << damage.name;
        if (damage.index) {
            EXPECT_EQ(read.index, *damage.index) << damage.name;
        } else {
            EXPECT_LT(read.index.size(), healthy.index.size()) << damage.name;
            EXPECT_TRUE(std::ranges::includes(healthy.index, read.index, [](auto& a_left, auto& a_right) {
                return a_left.key < a_right.key;
            })) << damage.name;
        }
    }

    // Anywhere past the file's header, flipped bytes cost at most the rows of the pages that they are in, unless they
    // are in the free list's trunk, which may then name a live page as free.
    const std::uint32_t trunk = std::uint8_t(whole.database[34]) << 8 | std::uint8_t(whole.database[35]);
    ASSERT_EQ(whole.database.substr(32, 2), std::string(2, '\0'));
    std::mt19937 random(17);
    const auto byContent = [](const TableRow& a_left, const TableRow& a_right) {
        return std::tie(a_left.rowid, a_left.key, a_left.value) < std::tie(a_right.rowid, a_right.key, a_right.value);
    };
    for (int trial = 0; trial < 400; ++trial) {
        Files files = whole;
        std::vector<std::uint32_t> hit;
        for (int flip = 0; flip <= trial % 8; ++flip) {
            const std::size_t at = std::uniform_int_distribution<std::size_t>(100, whole.database.size() - 1)(random);
            files.database[at] ^= static_cast<char>(std::uniform_int_distribution<int>(1, 255)(random));
            hit.push_back(static_cast<std::uint32_t>(at / kPageSize + 1));
        }
        std::vector<TableRow> untouched = without([&](const StoredRow& a_row) {
            return std::ranges::any_of(hit, [&](std::uint32_t a_page) {
                return a_row.leaf == a_page ||
                       std::ranges::find(a_row.overflow, a_page, &Overflow::first) != a_row.overflow.end();
            });
        });
        std::ranges::sort(untouched, byContent);
        std::vector<TableRow> rows = Read(files).rows;
        std::ranges::sort(rows, byContent);
        if (std::ranges::find(hit, trunk) == hit.end())
            EXPECT_TRUE(std::ranges::includes(rows, untouched, byContent)) << "trial " << trial;
    }
}

TEST(SqlitePages, WhatIsNoDatabaseGivesNothing) {
    const TempFolder folder;
    const Files whole = SaveOf(false).files;
    std::mt19937 random(5);
    std::string noise(40'000, '\0');
    for (char& byte : noise)
        byte = static_cast<char>(random());
    const std::pair<std::string, Files> cases[] = {
        {"an empty file", {}},
        {"half a header", {whole.database.substr(0, 50), {}}},
        {"noise", {noise, {}}},
        {"noise with noise for a log", {noise, noise}},
    };
    for (const auto& [name, files] : cases) {
        const Read read(files);
        EXPECT_TRUE(read.rows.empty() && read.index.empty()) << name;
    }
    // A file gone from beside its log is read as one of no bytes, whose pages the log may hold.
    Put(LogOf(folder / "missing.db"), whole.log);
    std::vector<TableRow> fromTheLog = SqlitePages::Read(folder / "missing.db").rows;
    std::ranges::sort(fromTheLog, {}, &TableRow::rowid);
    EXPECT_EQ(fromTheLog, Read({"", whole.log}).rows);
    EXPECT_FALSE(fromTheLog.empty());
    EXPECT_TRUE(SqlitePages::Read(folder.Path()).rows.empty());
}

namespace {

/// A few rows, one of them with a value of a thousand overflow pages, in a file without a log.
Files WithALongValue() {
    const TempFolder folder;
    const fs::path file = folder / "long.db";
    {
        Connection sqlite(file);
        sqlite.Execute("CREATE TABLE preferences(key TEXT PRIMARY KEY, value)");
        sqlite.Execute(fmt::format("INSERT INTO preferences VALUES('long', '{}')", std::string(1000 * 4092, 'L')));
        for (int row = 0; row < 20; ++row)
            sqlite.Execute(fmt::format("INSERT INTO preferences VALUES('{}', {})", Key(row), ValueOf(row, 0)));
    }
    return {Bytes(file), {}};
}

/// Rows enough for more than two pages of the largest size, each page of the file holding a few dozen.
Files WithManyRows() {
    const TempFolder folder;
    const fs::path file = folder / "many.db";
    {
        Connection sqlite(file);
        sqlite.Execute("CREATE TABLE preferences(key TEXT PRIMARY KEY, value)");
        sqlite.Execute(
            "WITH RECURSIVE row(number) AS (SELECT 1 UNION ALL SELECT number + 1 FROM row WHERE number < 667) "
            "INSERT INTO preferences SELECT 'key' || number, printf('%0100d', number * 7919) FROM row");
    }
    return {Bytes(file), {}};
}

}  // namespace

// Each of these once made the reader hang, run out of memory, throw, or take minutes, and lose rows or give some
// many times. Each must give every whole row once, and the test's time-out catches one that is slow.
TEST(SqlitePages, CraftedCountsAndPointersCostNoMoreThanTheBytesAndHideNoRow) {
    const Save& save = SaveOf(true);
    const Files checkpointed = save.Checkpointed();
    const AsSqliteReadsIt healthy(checkpointed);
    const AsSqliteReadsIt healthyWithLog(save.files);
    const Files longValue = WithALongValue();
    const AsSqliteReadsIt healthyLong(longValue);
    ASSERT_EQ(healthyLong.all.size(), 21u);
    ASSERT_GT(healthyLong.all.front().overflow.size(), 900u);
    const Files manyRows = WithManyRows();
    const AsSqliteReadsIt healthyMany(manyRows);
    ASSERT_GT(manyRows.database.size(), 65536u);

    // The last commit frame of the log.
    std::size_t lastCommit = 0;
    for (std::size_t at = 32; at + kFrameSize <= save.files.log.size(); at += kFrameSize) {
        if (BigEndian32At(save.files.log, at + 4) != 0)
            lastCommit = at;
    }
    const auto withCommittedSize = [&](std::uint32_t a_pages) {
        Files files = save.files;
        files.log.replace(lastCommit + 4, 4, BigEndian32(a_pages));
        files.log = Resummed(files.log);
        return files;
    };
    const auto withHeader = [&](std::size_t a_at, const std::string& a_bytes, const Files& a_files) {
        Files files = a_files;
        files.database.replace(a_at, a_bytes.size(), a_bytes);
        return files;
    };
    // The leaf that holds the long value gets as many pointers to its cell as it has room for, and the chain of that
    // cell runs back to its start half-way along.
    const StoredRow& long_ = healthyLong.all.front();
    const std::size_t leaf = std::size_t{long_.leaf - 1} * kPageSize;
    const auto repeated = [&](bool a_bCyclic) {
        Files files = longValue;
        std::string& bytes = files.database;
        const std::size_t header = long_.leaf == 1 ? 100 : 0;
        const std::size_t cells = BigEndian32At(bytes, leaf + header + 3 - 2) & 0xFFFF;
        const std::size_t contentStart = BigEndian32At(bytes, leaf + header + 5 - 2) & 0xFFFF;
        const std::string pointer = bytes.substr(leaf + header + 8 + 2 * long_.cell, 2);
        const std::size_t room = (contentStart - header - 8 - 2 * cells) / 2;
        for (std::size_t copy = 0; copy < room; ++copy)
            bytes.replace(leaf + header + 8 + 2 * (cells + copy), 2, pointer);
        bytes.replace(leaf + header + 3, 2,
                      std::string{static_cast<char>((cells + room) >> 8), static_cast<char>(cells + room)});
        if (a_bCyclic) {
            const std::size_t middle = std::size_t{long_.overflow[500].first - 1} * kPageSize;
            bytes.replace(middle, 4, BigEndian32(long_.overflow.front().first));
        }
        EXPECT_GT(room, 500u);
        return files;
    };
    std::vector<TableRow> withoutLong = healthyLong.rows;
    std::erase_if(withoutLong, [](const TableRow& a_row) { return a_row.key == "long"; });

    struct Case {
        std::string name;
        Files files;
        std::vector<TableRow> rows;
        bool bMoreMayBeThere = false;  // Pages that the log's commit gave up are read too.
    };
    const Case cases[] = {
        {"a commit that names 0xFFFFFFFF pages", withCommittedSize(0xFFFFFFFF), healthyWithLog.rows, true},
        {"a commit that names 0x7FFFFFFF pages", withCommittedSize(0x7FFFFFFF), healthyWithLog.rows, true},
        {"a header that names 0xFFFFFFFF pages", withHeader(28, BigEndian32(0xFFFFFFFF), checkpointed), healthy.rows},
        {"a header that names 2 pages", withHeader(28, BigEndian32(2), checkpointed), healthy.rows},
        {"a header that names pages of 512 bytes", withHeader(16, std::string("\x02\x00", 2), checkpointed),
         healthy.rows},
        {"a header that names pages of 65536 bytes", withHeader(16, std::string("\x00\x01", 2), checkpointed),
         healthy.rows},
        // Each page of the size named holds many of the file's, and reads whole as the first of them.
        {"a header that names pages of 65536 bytes in a larger file",
         withHeader(16, std::string("\x00\x01", 2), manyRows), healthyMany.rows},
        {"a cell that a whole page of pointers names", repeated(false), healthyLong.rows},
        {"a cell that a whole page of pointers names, with a cycle in its chain", repeated(true), withoutLong},
    };
    for (const Case& crafted : cases) {
        const Read read(crafted.files);
        if (crafted.name.starts_with("a header that names")) {
            // SQLite reads them all too, as the salvage lays them out for it.
            const TempFolder folder;
            crafted.files.WriteTo(folder / "mended.db");
            EXPECT_EQ(AsSqliteReadsIt({SqlitePages::Mended(folder / "mended.db"), {}}).rows, crafted.rows)
                << crafted.name;
        }
        if (crafted.bMoreMayBeThere)
            EXPECT_TRUE(std::ranges::includes(read.rows, crafted.rows, {}, &TableRow::rowid, &TableRow::rowid))
                << crafted.name;
        else
            EXPECT_EQ(read.rows, crafted.rows) << crafted.name;
    }
}

// The first run of the game ends with a kill, so the log holds every save, and a bit of it is then flipped: SQLite
// would read an empty file, and the game would start afresh over the damage.
TEST(SqlitePages, ADamagedLogOfAKilledRunKeepsEveryKeyAndIsSetAside) {
    const TempFolder folder;
    const fs::path first = folder / "first" / "preferences.db";
    const int saves = 5;
    const auto valueOf = [](int a_save) { return fmt::format("{}:{}", a_save, std::string(40 * a_save, 'd')); };
    const pid_t child = fork();
    if (child == 0) {
        auto* preferences = new Preferences(std::make_shared<SqlitePreferenceStore>(first));
        preferences->SetInt("UserAcceptTerms", 1);
        for (int save = 1; save <= saves; ++save) {
            preferences->SetString("UserData_cr", valueOf(save));
            preferences->SetString(fmt::format("SkyMap{}_cr", save), std::string(save == 2 ? 5000 : 30, 'm'));
            preferences->Commit();
        }
        _exit(0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0);
    const Files killed{Bytes(first), Bytes(LogOf(first))};
    ASSERT_GT(killed.log.size(), 32 + 6 * kFrameSize);

    // A frame that a later commit writes again, in a transaction before the last.
    std::size_t rewritten = 0;
    std::vector<std::size_t> commits;
    for (std::size_t at = 32; at + kFrameSize <= killed.log.size(); at += kFrameSize) {
        if (BigEndian32At(killed.log, at + 4) != 0)
            commits.push_back(at);
    }
    for (std::size_t at = 32; rewritten == 0 && at < commits[commits.size() - 2]; at += kFrameSize) {
        for (std::size_t later = at + kFrameSize; later <= commits.back(); later += kFrameSize) {
            if (killed.log.compare(later, 4, killed.log, at, 4) == 0 && at > commits.front())
                rewritten = at;
        }
    }
    ASSERT_NE(rewritten, 0u);

    const std::pair<std::string, std::size_t> damages[] = {
        {"bit 0 of byte 27, in the header's sum", 27},
        {"a salt in the header", 17},
        {"a frame's page, which a later commit writes again", rewritten + 24 + 1000},
    };
    int copy = 0;
    for (const auto& [name, at] : damages) {
        Files damaged = killed;
        damaged.log[at] ^= 1;
        const fs::path file = folder / fmt::format("copy{}", ++copy) / "preferences.db";
        fs::create_directories(file.parent_path());
        damaged.WriteTo(file);
        ASSERT_TRUE(SqlitePages::LogIsDamaged(file)) << name;

        RecordedLog log;
        {
            const Preferences preferences(std::make_shared<SqlitePreferenceStore>(file));
            EXPECT_EQ(preferences.GetInt("UserAcceptTerms"), 1) << name;
            EXPECT_EQ(preferences.GetString("UserData_cr"), valueOf(saves)) << name;
            for (int save = 1; save <= saves; ++save)
                EXPECT_EQ(preferences.GetString(fmt::format("SkyMap{}_cr", save)).size(), save == 2 ? 5000u : 30u)
                    << name << " " << save;
        }
        EXPECT_EQ(Bytes(fs::path(file) += ".damaged"), damaged.database) << name;
        EXPECT_EQ(Bytes(fs::path(file) += ".damaged-wal"), damaged.log) << name;
        EXPECT_EQ(log.Count("write-ahead log is damaged"), 1) << name;
        EXPECT_FALSE(fs::exists(LogOf(file)) && SqlitePages::LogIsDamaged(file)) << name;
    }
}

namespace {

/// A live connection as the store keeps one, whose file and log are taken after each of its saves.
class Saves {
public:
    Saves() : m_live(m_folder / "preferences.db") {
        m_live.Execute("PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL");
        m_live.Execute("CREATE TABLE preferences(key TEXT PRIMARY KEY, value)");
    }

    /// One save that gives rows `a_first` to `a_end` the values of `a_version`, as the store writes them.
    Files Save(int a_first, int a_end, int a_version) {
        m_live.Execute("BEGIN");
        for (int row = a_first; row < a_end; ++row)
            m_live.Execute(
                fmt::format("INSERT OR REPLACE INTO preferences VALUES('{}', {})", Key(row), ValueOf(row, a_version)));
        m_live.Execute("COMMIT");
        return Now();
    }

    void Execute(const std::string& a_sql) { m_live.Execute(a_sql); }
    Files Now() const { return {Bytes(m_folder / "preferences.db"), Bytes(LogOf(m_folder / "preferences.db"))}; }

private:
    TempFolder m_folder;
    Connection m_live;
};

/// The frames of the log, by their place in it: the page that each names, and whether it ends a transaction.
struct FrameHeader {
    std::uint32_t page = 0;
    bool bCommit = false;
};

std::vector<FrameHeader> FramesOf(std::string_view a_log) {
    std::vector<FrameHeader> frames;
    for (std::size_t at = 32; at + kFrameSize <= a_log.size(); at += kFrameSize)
        frames.push_back({BigEndian32At(a_log, at), BigEndian32At(a_log, at + 4) != 0});
    return frames;
}

std::size_t FrameAt(std::size_t a_frame) {
    return 32 + a_frame * kFrameSize;
}

/// Every (key, value) that any of the states holds.
std::set<std::pair<std::string, PreferenceValue>> Stored(const std::vector<const AsSqliteReadsIt*>& a_states) {
    std::set<std::pair<std::string, PreferenceValue>> stored;
    for (const AsSqliteReadsIt* state : a_states) {
        for (const TableRow& row : state->rows)
            stored.emplace(row.key, row.value);
    }
    return stored;
}

std::set<std::string> KeysOf(const std::vector<TableRow>& a_rows) {
    std::set<std::string> keys;
    for (const TableRow& row : a_rows)
        keys.insert(row.key);
    return keys;
}

/// Three saves in a row, each giving the rows from `first` to `end` the values of a version; what SQLite reads after
/// each, every value that any of them holds, and where the frames of the second and the third start.
struct ThreeSaves {
    struct Rows {
        int first, end, version;
    };

    ThreeSaves(Rows a_first, Rows a_second, Rows a_third)
        : files{saves.Save(a_first.first, a_first.end, a_first.version),
                saves.Save(a_second.first, a_second.end, a_second.version),
                saves.Save(a_third.first, a_third.end, a_third.version)},
          before(files[0]),
          after(files[1]),
          last(files[2]),
          stored(Stored({&before, &after, &last})),
          firstOfSecond(FramesOf(files[0].log).size()),
          firstOfThird(FramesOf(files[1].log).size()) {}

    Saves saves;
    Files files[3];
    AsSqliteReadsIt before, after, last;
    std::set<std::pair<std::string, PreferenceValue>> stored;
    std::size_t firstOfSecond, firstOfThird;
};

/// What SQLite reads of the file that the page reader lays out for it, where it reads it at all: a page whose bytes
/// are unknown is laid out as one that it refuses, and that may be the first.
std::vector<TableRow> MendedRows(const Files& a_files) {
    const TempFolder folder;
    a_files.WriteTo(folder / "mended.db");
    const std::string mended = SqlitePages::Mended(folder / "mended.db");
    EXPECT_FALSE(mended.empty());
    const Files alone{mended, {}};
    alone.WriteTo(folder / "mended.db");
    sqlite3* handle = nullptr;
    sqlite3_open_v2((folder / "mended.db").c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    std::vector<TableRow> rows;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, "SELECT rowid, key, value FROM preferences ORDER BY rowid", -1, &statement,
                           nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            TableRow& row = rows.emplace_back();
            row.rowid = sqlite3_column_int64(statement, 0);
            row.key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
            const int type = sqlite3_column_type(statement, 2);
            if (type == SQLITE_INTEGER)
                row.value = int64_t{sqlite3_column_int64(statement, 2)};
            else if (type == SQLITE_FLOAT)
                row.value = sqlite3_column_double(statement, 2);
            else if (type == SQLITE_NULL)
                rows.pop_back();
            else
                row.value = std::string(static_cast<const char*>(sqlite3_column_blob(statement, 2)) ?: "",
                                        sqlite3_column_bytes(statement, 2));
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return rows;
}

/// What the live file holds, as SQLite reads it, once the store has started on the files, found them damaged, kept
/// them aside and salvaged them.
PreferenceValues AsTheStoreKeepsIt(const Files& a_files) {
    const TempFolder folder;
    const fs::path file = folder / "preferences.db";
    a_files.WriteTo(file);
    RecordedLog log;
    SqlitePreferenceStore(file).Load();
    EXPECT_EQ(log.Count("write-ahead log is damaged"), 1);
    EXPECT_EQ(Bytes(fs::path(file) += ".damaged-wal"), a_files.log);
    PreferenceValues live;
    for (const TableRow& row : AsSqliteReadsIt({Bytes(file), Bytes(LogOf(file))}).rows)
        live.emplace(row.key, row.value);
    return live;
}

PreferenceValues ValuesOf(const std::vector<TableRow>& a_rows) {
    PreferenceValues values;
    for (const TableRow& row : a_rows)
        values.emplace(row.key, row.value);
    return values;
}

}  // namespace

// A header that a lost or damaged write left wrong: its frames still tell their own log, and every save in it holds.
TEST(SqlitePages, TheFramesOfALogTellItWhateverItsHeaderSays) {
    Saves saves;
    saves.Save(0, 60, 0);
    const Files killed = saves.Save(60, 100, 0);
    const AsSqliteReadsIt healthy(killed);
    ASSERT_EQ(healthy.all.size(), 100u);

    const auto with = [&](std::size_t a_at, std::string a_bytes) {
        Files files = killed;
        files.log.replace(a_at, a_bytes.size(), a_bytes);
        return files;
    };
    const auto flipped = [&](std::vector<std::size_t> a_bits) {
        Files files = killed;
        for (const std::size_t bit : a_bits)
            files.log[bit / 8] ^= static_cast<char>(1 << bit % 8);
        return files;
    };
    const std::pair<std::string, Files> cases[] = {
        {"the header zeroed", with(0, std::string(32, '\0'))},
        {"its salts zeroed", with(16, std::string(8, '\0'))},
        {"a bit flipped in each salt", flipped({16 * 8 + 3, 20 * 8 + 5})},
        {"its page size zeroed", with(8, std::string(4, '\0'))},
    };
    for (const auto& [name, files] : cases) {
        const std::vector<TableRow> rows = Read(files).rows, mended = MendedRows(files);
        EXPECT_TRUE(rows == healthy.rows) << name << ": " << rows.size() << " rows read";
        EXPECT_TRUE(SqlitePages::LogBytesAreDamaged(files.log)) << name;
        EXPECT_TRUE(mended == healthy.rows) << name << ": " << mended.size() << " rows read mended";
    }
    EXPECT_TRUE(AsTheStoreKeepsIt(cases[0].second) == ValuesOf(healthy.rows));
}

// Every commit is synced before the next save writes to the log, so a frame of a later save shows that the save
// before it was whole once: damage in it later costs only the page versions that it hits, even when the last save is
// torn. No value read is one that no save stored.
TEST(SqlitePages, AFrameOfALaterSaveProvesTheSaveBeforeIt) {
    const ThreeSaves run({0, 300, 0}, {100, 160, 1}, {130, 190, 2});
    const AsSqliteReadsIt& after = run.after;
    const auto& stored = run.stored;
    const std::size_t firstOfSecond = run.firstOfSecond, firstOfThird = run.firstOfThird;
    const Files& third = run.files[2];
    const std::vector<FrameHeader> frames = FramesOf(third.log);
    ASSERT_GT(firstOfSecond, 3u);
    ASSERT_GT(frames.size(), firstOfThird + 3);

    for (std::size_t frame = firstOfSecond; frame < firstOfThird; ++frame) {
        const std::string name = fmt::format("frame {} of the second save", frame - firstOfSecond);
        Files files = third;
        files.log[FrameAt(frame) + 24 + 1000] ^= 0x20;
        files.log.resize(FrameAt(firstOfThird + 2) + 24 + 2000);

        const std::uint32_t page = frames[frame].page;
        std::vector<TableRow> notOnIt;
        for (const StoredRow& stored : after.all) {
            if (!stored.bNull && stored.leaf != page &&
                std::ranges::find(stored.overflow, page, &Overflow::first) == stored.overflow.end())
                notOnIt.push_back(stored.row);
        }
        const std::vector<TableRow> rows = Read(files).rows;
        EXPECT_EQ(
            std::ranges::count_if(notOnIt, [&](auto& a_row) { return std::ranges::find(rows, a_row) == rows.end(); }),
            0)
            << name << ": rows of whole frames lost, of " << notOnIt.size();
        for (const std::vector<TableRow>& reading : {rows, MendedRows(files)}) {
            EXPECT_EQ(std::ranges::count_if(reading,
                                            [&](auto& a_row) {
                                                return !stored.contains({a_row.key, a_row.value});
                                            }),
                      0)
                << name << ": values that no save stored";
        }
        EXPECT_EQ(KeysOf(rows), KeysOf(after.rows)) << name;
        EXPECT_TRUE(SqlitePages::LogBytesAreDamaged(files.log)) << name;
        if (frame == firstOfSecond + 1) {
            const PreferenceValues live = AsTheStoreKeepsIt(files);
            EXPECT_EQ(std::ranges::count_if(notOnIt,
                                            [&](auto& a_row) {
                                                const auto kept = live.find(a_row.key);
                                                return kept == live.end() || kept->second != a_row.value;
                                            }),
                      0)
                << name << ": values of whole frames that the store lost";
            EXPECT_EQ(KeysOf(after.rows).size(), live.size()) << name;
        }
    }
}

// A lost write of the log's first sector leaves the header and the first frame of the run before the restart, with
// frames of that run beyond the new ones: they were folded into the file before the restart, so none of them stands
// in for a page of the file or of a frame of the new run.
TEST(SqlitePages, AFrameOfAnEarlierRunOfTheLogNeverWinsOverTheFile) {
    Saves saves;
    saves.Save(0, 300, 0);
    saves.Save(0, 100, 1);
    saves.Save(0, 100, 2);
    saves.Execute("PRAGMA wal_checkpoint");
    const Files folded = saves.Now();
    const AsSqliteReadsIt checkpointed({folded.database, {}});
    const Files restarted = saves.Save(200, 210, 3);
    const Files next = saves.Save(210, 220, 3);
    const AsSqliteReadsIt newest(next);
    ASSERT_NE(restarted.log.substr(16, 8), folded.log.substr(16, 8)) << "the log did not start afresh";
    const auto framesOfItsRun = [](std::string_view a_log) {
        std::size_t frames = 0;
        while (FrameAt(frames + 1) <= a_log.size() && a_log.substr(FrameAt(frames) + 8, 8) == a_log.substr(16, 8))
            ++frames;
        return frames;
    };
    ASSERT_GT(FramesOf(folded.log).size(), framesOfItsRun(next.log) + 2) << "no frames of the older run are left";

    Files files = next;
    files.log.replace(0, 512, folded.log, 0, 512);
    const std::size_t lastStale = FramesOf(folded.log).size() - 1;
    files.log[FrameAt(lastStale) + 24 + 1000] ^= 0x20;

    const std::set<std::pair<std::string, PreferenceValue>> allowed = Stored({&checkpointed, &newest});
    for (const std::vector<TableRow>& reading : {Read(files).rows, MendedRows(files)}) {
        EXPECT_EQ(std::ranges::count_if(reading,
                                        [&](auto& a_row) {
                                            return !allowed.contains({a_row.key, a_row.value});
                                        }),
                  0)
            << "values older than the file's";
    }
    EXPECT_EQ(KeysOf(Read(files).rows), KeysOf(checkpointed.rows));

    const PreferenceValues live = AsTheStoreKeepsIt(files);
    EXPECT_EQ(live.size(), KeysOf(checkpointed.rows).size());
    EXPECT_EQ(std::ranges::count_if(live, [&](auto& a_row) { return !allowed.contains(a_row); }), 0)
        << "values older than the file's, in the store";
}

// Where a frame's bytes are unknown, SQLite would read the page's older version, whose cells may name overflow pages
// that the same save gave to other values, or a page that the damage numbers 0: the mended file holds neither, and
// SQLite reads from it no value that no save stored.
TEST(SqlitePages, TheMendedFileHoldsNoValueThatNoSaveStored) {
    const ThreeSaves run({0, 120, 0}, {0, 120, 1}, {120, 130, 0});
    const auto& stored = run.stored;
    const std::size_t firstOfSecond = run.firstOfSecond, firstOfThird = run.firstOfThird;
    const Files& third = run.files[2];
    ASSERT_GT(firstOfThird, firstOfSecond + 3);

    for (std::size_t frame = firstOfSecond; frame < firstOfThird; ++frame) {
        for (const bool bNumberToo : {false, true}) {
            const std::string name =
                fmt::format("frame {} of the second save{}", frame - firstOfSecond, bNumberToo ? ", numbered 0" : "");
            Files files = third;
            files.log[FrameAt(frame) + 24 + 1000] ^= 0x20;
            if (bNumberToo)
                files.log.replace(FrameAt(frame), 4, std::string(4, '\0'));
            const std::vector<TableRow> mended = MendedRows(files);
            EXPECT_EQ(std::ranges::count_if(mended,
                                            [&](auto& a_row) {
                                                return !stored.contains({a_row.key, a_row.value});
                                            }),
                      0)
                << name;
        }
    }

    // A save that gives a long value its new bytes in the overflow pages of the old one, with the frame of one of its
    // pages damaged in turn (the leaf of its cell, or an overflow page, which SQLite reads to the value's end without a
    // look at its link), and a later save torn after its first frame.
    Saves small;
    small.Execute(
        fmt::format("INSERT INTO preferences VALUES('a', 1), ('long', '{}'), ('z', 2)", std::string(9000, 'a')));
    const Files old = small.Now();
    small.Execute(fmt::format("INSERT OR REPLACE INTO preferences VALUES('long', '{}')", std::string(9000, 'b')));
    const Files replaced = small.Now();
    small.Execute(fmt::format("INSERT OR REPLACE INTO preferences VALUES('z', '{}')", std::string(9000, 'z')));
    const std::vector<FrameHeader> frames = FramesOf(replaced.log);
    for (std::size_t frame = FramesOf(old.log).size(); frame < frames.size(); ++frame) {
        Files files = small.Now();
        files.log[FrameAt(frame) + 24 + 1000] ^= 0x20;
        files.log.resize(FrameAt(frames.size() + 1));
        for (const TableRow& row : MendedRows(files))
            EXPECT_TRUE(row.key != "long" || row.value == PreferenceValue(std::string(9000, 'a')) ||
                        row.value == PreferenceValue(std::string(9000, 'b')))
                << "a value made of two, with page " << frames[frame].page << " damaged";
    }
}
