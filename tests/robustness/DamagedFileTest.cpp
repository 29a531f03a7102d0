// A real save is damaged, a copy at a time, and the store is started on each copy: the file at every page boundary
// and at random places, the fields of its header, and the log that a kill leaves beside it at every frame and at
// random places. TAMBERQUILL_DAMAGES widens the random shares.

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <set>

#include "game/flow/GameMode.h"
#include "platform/Files.h"
#include "platform/desktop/SqlitePreferenceStore.h"
#include "tests/robustness/Breadth.h"
#include "tests/robustness/Dice.h"
#include "tests/robustness/Records.h"
#include "tests/robustness/Rules.h"
#include "tests/robustness/StoredFiles.h"
#include "tests/support/RecordedLog.h"
#include "tests/support/TempFolder.h"
#include "tests/support/game/GameDriver.h"

using namespace testing;
namespace fs = std::filesystem;

namespace {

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

/// SQLite can change the file as it stands, as a save would. Tried on a copy.
bool TakesWrites(const fs::path& a_file) {
    const TempFolder copy;
    Require(WriteFile(copy / "preferences.db", ReadFile(a_file).value_or("")), "The copy cannot be written");
    return Sqlite(copy / "preferences.db", "mode=rw")
               .Execute("INSERT OR REPLACE INTO preferences(key, value) VALUES('a row of the test', 1)") == SQLITE_OK;
}

/// At most that many bytes from there, none beyond the end.
std::string_view Slice(std::string_view a_bytes, size_t a_at, size_t a_size) {
    return a_at < a_bytes.size() ? a_bytes.substr(a_at, a_size) : std::string_view();
}

/// What a start must leave of each key: one of these values, where none stands for no row.
struct Promise {
    std::map<std::string, std::vector<std::optional<PreferenceValue>>, std::less<>> values;
    /// The damage must be logged, and the file and its log kept aside as they were.
    bool bNoticed = false;

    static Promise Exactly(const PreferenceValues& a_rows) {
        Promise promise;
        for (const auto& [key, value] : a_rows)
            promise.values[key] = {value};
        return promise;
    }

    /// The keys of which the rows hold none of the values promised.
    std::vector<std::string> BrokenBy(const PreferenceValues& a_rows) const {
        std::vector<std::string> broken;
        for (const auto& [key, allowed] : values) {
            const auto row = a_rows.find(key);
            const auto kept = row == a_rows.end() ? std::nullopt : std::optional(row->second);
            if (std::find(allowed.begin(), allowed.end(), kept) == allowed.end())
                broken.push_back(key);
        }
        return broken;
    }
};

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
        WriteEveryRow(file, rows, /*a_saves=*/3);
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

constexpr size_t kLogHeaderSize = 32, kFrameHeaderSize = 24;

/// The real save as a kill leaves it after some more saves: the file as its last clean close left it, and beside it
/// the log of every save since, each a committed transaction that replaced some of the rows and added one.
struct SaveWithALog {
    /// Large saves replace many rows and move cells from page to page; the small ones after them replace one.
    static constexpr int kLargeSaves = 5, kSaves = 7;

    explicit SaveWithALog(const RealSave& a_save);

    /// What a start on the file with this log beside it, in place of the healthy one, must keep, worked out from the
    /// saves as the test wrote them.
    ///
    /// A frame is whole when its bytes are, but for its salts, which are not summed: its checksum, which runs on from
    /// the frame before it, vouches for the rest. Damage to the log's header, or to the checksum that a frame stores,
    /// damages no other frame: the frames give the salts, the file gives the page size, and a frame's checksum can be
    /// checked against the sum of the bytes before it as well as against the one that the frame before it, or the
    /// header, stores, in either byte order. The log's transactions end at each frame that reads as a commit, a
    /// damaged one included where it names a size, as a frame torn by a power cut names none. Then:
    /// - The transactions up to the last whole commit frame are kept, but for the last of them where any of its frames
    ///   is not whole: a power cut in its commit may have left it so, as until the log is synced its frames reach the
    ///   disk in any order. Every earlier one was synced before the next began, so damage to it is damage. What comes
    ///   after the last transaction kept is torn, and none of it is kept, as SQLite keeps none.
    /// - A save that a whole transaction holds exactly is kept, the newest value of each key winning over the older
    ///   ones and over the file's.
    /// - Of a save that is kept only in part, or with a damaged frame, a key that it wrote may keep its value from
    ///   before it or take the one that it wrote, unless a later save kept whole wrote it: its whole frames may hold
    ///   the cell, but need not be read, as they are no state that was committed.
    /// The damage is noticed when the transactions kept reach beyond the last commit that SQLite reads, which ends the
    /// log before the first frame that changed in any way, and reads none of it where the header changed.
    Promise PromisedBy(std::string_view a_log) const;

    struct Frame {
        size_t at;
        /// From 0, of the saves.
        int save;
        bool bCommit;
    };

    PreferenceValues fileRows;
    /// What each save wrote, in order, as the test wrote it.
    std::vector<PreferenceValues> saves;
    std::string file, log;
    size_t pageSize, frameSize;
    std::vector<Frame> frames;
};

SaveWithALog::SaveWithALog(const RealSave& a_save)
    : fileRows(a_save.rows), pageSize(a_save.pageSize), frameSize(kFrameHeaderSize + a_save.pageSize) {
    PreferenceValues values = a_save.rows;
    for (int save = 0; save < kSaves; ++save) {
        PreferenceValues& wrote = saves.emplace_back();
        if (save >= kLargeSaves) {
            // Only the newest row, as when little has changed since the last save.
            const std::string newest = fmt::format("added by save {}", kLargeSaves - 1);
            wrote.insert_or_assign(newest, values[newest] = Changed(values[newest], save));
            continue;
        }
        int row = 0;
        for (auto& [key, value] : values) {
            // A third of the rows, the same ones every third save, and a fifth never.
            if (++row % 5 != 0 && (row + save) % 3 == 0)
                wrote.insert_or_assign(key, value = Changed(value, save));
        }
        const std::string added = fmt::format("added by save {}", save);
        wrote.insert_or_assign(added, values[added] = fmt::format("a row that only save {} wrote", save));
    }

    const TempFolder folder;
    const fs::path path = folder / "preferences.db";
    Require(WriteFile(path, a_save.bytes), "The save cannot be written");
    if (const pid_t child = fork(); child == 0) {
        int status = 0;
        try {
            auto* store = new SqlitePreferenceStore(path);  // Never closed, as by a kill, so that the log stays.
            PreferenceValues all = store->Load();
            for (const PreferenceValues& wrote : saves) {
                PreferenceKeys keys;
                for (const auto& [key, value] : wrote) {
                    all.insert_or_assign(key, value);
                    keys.insert(key);
                }
                store->Write(all, keys);
            }
        } catch (...) {
            status = 1;
        }
        _exit(status);
    } else {
        int status = -1;
        waitpid(child, &status, 0);
        Require(WIFEXITED(status) && WEXITSTATUS(status) == 0, "The saves after the healthy file failed");
    }
    file = ReadFile(path).value();
    log = ReadFile(path.string() + "-wal").value_or("");
    Require(file == a_save.bytes, "A save reached the file rather than its log");

    int save = 0;
    for (size_t at = kLogHeaderSize; at + frameSize <= log.size(); at += frameSize) {
        frames.push_back({at, save, Big32(log, at + 4) != 0});
        save += frames.back().bCommit;
    }
    Require(save == kSaves && log.size() == kLogHeaderSize + frames.size() * frameSize,
            "The log does not hold each save as one commit");
}

Promise SaveWithALog::PromisedBy(std::string_view a_log) const {
    const auto isSame = [&](size_t a_at, size_t a_size) {
        return a_at + a_size <= a_log.size() &&
               a_log.substr(a_at, a_size) == std::string_view(log).substr(a_at, a_size);
    };
    size_t sqliteEnd = 0;
    for (size_t frame = 0; isSame(0, kLogHeaderSize) && frame < frames.size() && isSame(frames[frame].at, frameSize);
         ++frame) {
        if (frames[frame].bCommit)
            sqliteEnd = frame + 1;
    }

    struct Transaction {
        size_t first, end;
        bool bWhole, bCommitWhole;
    };
    std::vector<Transaction> transactions;
    size_t first = 0;
    bool bWhole = true;
    for (size_t frame = 0; frame < frames.size(); ++frame) {
        const size_t at = frames[frame].at;
        // A frame whose only damage is its stored sum is whole where the next frame, whole with its own, vouches for
        // it.
        const bool bFrameWhole = isSame(at, 8) && isSame(at + kFrameHeaderSize, pageSize) &&
                                 (isSame(at + 16, 8) || (frame + 1 < frames.size() && isSame(at + frameSize, 8) &&
                                                         isSame(at + frameSize + 16, frameSize - 16)));
        bWhole = bWhole && bFrameWhole;
        if (bFrameWhole ? frames[frame].bCommit : at + 8 <= a_log.size() && Big32(a_log, at + 4) != 0) {
            transactions.push_back({first, frame + 1, bWhole, bFrameWhole});
            first = frame + 1;
            bWhole = true;
        }
    }
    while (!transactions.empty() && !transactions.back().bCommitWhole)
        transactions.pop_back();
    if (!transactions.empty() && !transactions.back().bWhole)
        transactions.pop_back();
    const size_t kept = transactions.empty() ? 0 : transactions.back().end;

    Promise promise;
    promise.bNoticed = kept > sqliteEnd;
    for (const PreferenceValues& wrote : saves) {
        for (const auto& [key, value] : wrote)
            promise.values[key] = {std::nullopt};
    }
    for (const auto& [key, value] : fileRows)
        promise.values[key] = {value};
    for (int save = 0; save < kSaves; ++save) {
        const auto inSave = [&](const Frame& a_frame) { return a_frame.save == save; };
        const auto start = static_cast<size_t>(std::ranges::find_if(frames, inSave) - frames.begin());
        const size_t end = start + std::ranges::count_if(frames, inSave);
        if (start >= kept)
            continue;
        const bool bExactly = std::ranges::any_of(transactions, [&](const Transaction& a_transaction) {
            return a_transaction.first == start && a_transaction.end == end && a_transaction.bWhole;
        });
        for (const auto& [key, value] : saves[save]) {
            auto& allowed = promise.values[key];
            if (bExactly)
                allowed = {value};
            else
                allowed.push_back(value);
        }
    }
    return promise;
}

/// The log's header, each field, and each frame at every field of its header, in its page and cut inside it; then
/// random cuts and changed bytes.
std::vector<Damage> LogDamages(const SaveWithALog& a_save) {
    const std::string& log = a_save.log;
    std::vector<Damage> damages;
    const auto change = [&](size_t a_at, std::string a_name) {
        std::string changed = log;
        changed[a_at] ^= 1;
        damages.push_back({std::move(a_name), std::move(changed)});
    };
    const auto cut = [&](size_t a_at, std::string a_name) {
        damages.push_back({std::move(a_name), log.substr(0, a_at)});
    };

    // The low bit of the magic number names the byte order of the sums. Bit 0 of byte 27, in the checksum, is where one
    // flipped bit once cost the whole of a first run.
    constexpr std::pair<const char*, size_t> kHeaderFields[] = {
        {"magic number", 3}, {"format", 6},       {"page size", 10},      {"checkpoint", 15},
        {"first salt", 19},  {"second salt", 23}, {"first checksum", 27}, {"second checksum", 31},
    };
    for (const auto& [field, at] : kHeaderFields)
        change(at, fmt::format("the {} in the log's header changed", field));
    cut(0, "the log emptied");
    cut(kLogHeaderSize / 2, "the log cut inside its header");

    constexpr std::pair<const char*, size_t> kFrameFields[] = {
        {"page number", 3}, {"size after its commit", 7}, {"salt", 11}, {"checksum", 19}};
    const size_t page = kFrameHeaderSize, middle = page + a_save.pageSize / 2, last = a_save.frameSize - 1;
    for (size_t number = 0; number < a_save.frames.size(); ++number) {
        const auto& [at, save, bCommit] = a_save.frames[number];
        const std::string frame = fmt::format("frame {}, of save {}{}", number, save, bCommit ? ", its commit" : "");
        for (const auto& [field, offset] : kFrameFields)
            change(at + offset, fmt::format("{}: its {} changed", frame, field));
        change(at + page, fmt::format("{}: the first byte of its page changed", frame));
        change(at + middle, fmt::format("{}: the middle of its page changed", frame));
        change(at + last, fmt::format("{}: the last byte of its page changed", frame));
        cut(at, fmt::format("the log cut before {}", frame));
        cut(at + kFrameHeaderSize / 2, fmt::format("{}: cut inside its header", frame));
        cut(at + middle, fmt::format("{}: cut inside its page", frame));
    }

    Dice dice(23);
    for (int i = 0; i < Breadth("TAMBERQUILL_DAMAGES", 24); ++i) {
        const size_t offset = 1 + dice.Below(log.size() - 1);
        damages.push_back({fmt::format("the log cut at {}", offset), log.substr(0, offset)});
        std::string changed = log;
        changed[offset] = static_cast<char>(changed[offset] ^ (1 + dice.Below(255)));
        damages.push_back({fmt::format("byte {} of the log changed", offset), std::move(changed)});
    }
    return damages;
}

/// The fields of the first page's header, each set to values that are valid but wrong, or invalid.
std::vector<Damage> HeaderDamages(const RealSave& a_save) {
    struct Field {
        size_t at, width;
        std::uint64_t value;
    };
    const std::uint32_t pages = Big32(a_save.bytes, 28), counter = Big32(a_save.bytes, 24);
    const std::uint32_t freePages = Big32(a_save.bytes, 36);
    const std::uint32_t treePage = static_cast<std::uint32_t>(*a_save.treePages.upper_bound(0) + 1);
    const std::pair<std::string, std::vector<Field>> cases[] = {
        {"page size 512", {{16, 2, 512}}},
        {"page size 1024", {{16, 2, 1024}}},
        {"page size 8192", {{16, 2, 8192}}},
        {"page size 65536, stored as 1", {{16, 2, 1}}},
        {"page size 0", {{16, 2, 0}}},
        {"page size 3", {{16, 2, 3}}},
        {"page size 4097", {{16, 2, 4097}}},
        {"page size 0xFFFF", {{16, 2, 0xFFFF}}},
        {"page count 0", {{28, 4, 0}}},
        {"page count 2", {{28, 4, 2}}},
        {"page count 0xFFFFFFFF", {{28, 4, 0xFFFFFFFF}}},
        {"page count one more", {{28, 4, pages + 1}}},
        {"page count one less", {{28, 4, pages - 1}}},
        {"write version 3", {{18, 1, 3}}},
        {"read version 3", {{19, 1, 3}}},
        {"write and read versions 3", {{18, 1, 3}, {19, 1, 3}}},
        {"1 byte reserved", {{20, 1, 1}}},
        {"32 bytes reserved", {{20, 1, 32}}},
        {"255 bytes reserved", {{20, 1, 255}}},
        {"free list's trunk 0", {{32, 4, 0}}},
        {"free list's trunk 1", {{32, 4, 1}}},
        {"free list's trunk a page of the tree", {{32, 4, treePage}}},
        {"free list's trunk past the end", {{32, 4, pages + 1}}},
        {"free list's trunk 0xFFFFFFFF", {{32, 4, 0xFFFFFFFF}}},
        {"free list's count 0", {{36, 4, 0}}},
        {"free list's count one more", {{36, 4, freePages + 1}}},
        {"free list's count one less", {{36, 4, freePages - 1}}},
        {"free list's count 0xFFFFFFFF", {{36, 4, 0xFFFFFFFF}}},
        {"free list's trunk a page of the tree, count 0xFFFFFFFF", {{32, 4, treePage}, {36, 4, 0xFFFFFFFF}}},
        {"change counter changed", {{24, 4, counter + 1}}},
        {"version-valid-for changed", {{92, 4, counter + 1}}},
        {"change counter and version-valid-for changed alike", {{24, 4, counter + 7}, {92, 4, counter + 7}}},
        {"page count 2, change counter changed", {{28, 4, 2}, {24, 4, counter + 1}}},
        {"page count one less, version-valid-for changed", {{28, 4, pages - 1}, {92, 4, counter + 1}}},
    };
    std::vector<Damage> damages;
    for (const auto& [name, fields] : cases) {
        std::string bytes = a_save.bytes;
        for (const Field& field : fields) {
            for (size_t byte = 0; byte < field.width; ++byte)
                bytes[field.at + byte] = static_cast<char>(field.value >> 8 * (field.width - 1 - byte));
        }
        damages.push_back({name, std::move(bytes)});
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

TEST(DamagedFile, HeaderFieldsHideNoRowAndTheFileTakesWritesAfterwards) {
    const RealSave save;
    Promise promise = Promise::Exactly(save.rows);
    promise.values[kSavedAfterwards] = {"kept"};
    int noticed = 0, brokenBySqlite = 0;
    const std::vector<Damage> damages = HeaderDamages(save);
    for (const auto& [name, bytes] : damages) {
        SCOPED_TRACE(name);
        const TempFolder folder;
        const fs::path file = folder / "preferences.db";
        ASSERT_TRUE(WriteFile(file, bytes));
        // Every cell is whole, and the file is damaged where SQLite either cannot read it whole or cannot write it.
        const bool bDamaged =
            Sqlite(file).Texts("PRAGMA integrity_check") != std::vector<std::string>{"ok"} || !TakesWrites(file);
        brokenBySqlite += !Promise::Exactly(save.rows).BrokenBy(ReadWithItsLog(file)).empty();

        RecordedLog log;
        StartAndSave(file);
        EXPECT_THAT(promise.BrokenBy(ReadWithItsLog(file)), IsEmpty());
        if (bDamaged) {
            ++noticed;
            EXPECT_THAT(log.Errors(), Contains(HasSubstr(file.string())));
            EXPECT_EQ(ReadFile(file.string() + ".damaged"), bytes);
        }
        EXPECT_EQ(Sqlite(file).Texts("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    }
    fmt::print("{} damaged headers, {} of them damage to SQLite, and {} lose a row to its reading\n", damages.size(),
               noticed, brokenBySqlite);
}

TEST(DamagedFile, LogKeepsEveryWholeSaveAndTheLossOfOneIsNoticed) {
    const SaveWithALog save{RealSave()};
    const auto inOneSave = [&](int a_save) {
        return std::count_if(save.frames.begin(), save.frames.end(),
                             [&](const auto& a_frame) { return a_frame.save == a_save; });
    };
    ASSERT_GE(inOneSave(1), 3) << "A save has no frame between its first and its commit";
    // Damage to a save that moved cells from one page onto another must lose neither page's rows.
    bool bMovesCells = false;
    for (size_t frame = 0; frame < save.frames.size(); ++frame) {
        const std::string_view log = save.log,
                               page = log.substr(save.frames[frame].at + kFrameHeaderSize, save.pageSize);
        const std::uint32_t number = Big32(log, save.frames[frame].at);
        std::string_view before = Slice(save.file, (number - 1) * save.pageSize, save.pageSize);
        for (size_t earlier = 0; earlier < frame; ++earlier) {
            if (Big32(log, save.frames[earlier].at) == number)
                before = log.substr(save.frames[earlier].at + kFrameHeaderSize, save.pageSize);
        }
        bMovesCells = bMovesCells || (number > 1 && before.starts_with('\x0D') && !page.starts_with('\x0D'));
    }
    ASSERT_TRUE(bMovesCells) << "No save turned a leaf of the table into another kind of page";
    int noticed = 0, brokenBySqlite = 0;
    size_t lostToSqlite = 0;
    const std::vector<Damage> damages = LogDamages(save);
    for (const auto& [name, log] : damages) {
        SCOPED_TRACE(name);
        const TempFolder folder;
        const fs::path file = folder / "preferences.db";
        ASSERT_TRUE(WriteFile(file, save.file) && WriteFile(file.string() + "-wal", log));
        Promise promise = save.PromisedBy(log);
        const size_t lost = promise.BrokenBy(ReadWithItsLog(file)).size();
        brokenBySqlite += lost > 0;
        lostToSqlite += lost;
        promise.values[kSavedAfterwards] = {"kept"};

        RecordedLog recorded;
        StartAndSave(file);
        EXPECT_THAT(promise.BrokenBy(ReadWithItsLog(file)), IsEmpty());
        if (promise.bNoticed) {
            ++noticed;
            EXPECT_THAT(recorded.Errors(), Contains(HasSubstr(file.string())));
            EXPECT_EQ(ReadFile(file.string() + ".damaged"), save.file);
            EXPECT_EQ(ReadFile(file.string() + ".damaged-wal"), log);
        } else {
            EXPECT_THAT(recorded.Errors(), IsEmpty());
            EXPECT_FALSE(fs::exists(file.string() + ".damaged"));
        }
        EXPECT_EQ(Sqlite(file).Texts("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    }
    fmt::print(
        "{} damaged logs of {} frames in {} saves, {} of them to be noticed; SQLite's reading lost {} rows in {} of "
        "them\n",
        damages.size(), save.frames.size(), SaveWithALog::kSaves, noticed, lostToSqlite, brokenBySqlite);
}
