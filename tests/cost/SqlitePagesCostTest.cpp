// What the page reader pays for crafted bytes, against what it pays for a whole file of about their size. The cost is
// counted in the allocations made during the call, which do not depend on the machine or its load: the bytes
// allocated, as every byte that a reading takes from a page is copied into a payload first, and the peak of the bytes
// held.

#include <malloc.h>
#include <sqlite3.h>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <new>

#include "platform/Files.h"
#include "platform/desktop/SqlitePages.h"
#include "tests/support/Resummed.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using SqlitePages::TableRow;

namespace {

/// Of the allocations made on one thread while it counts.
struct Allocations {
    std::size_t allocated = 0;
    std::int64_t held = 0;  // Below zero where what was held before is freed.
    std::int64_t peak = 0;
};

thread_local Allocations* t_counted = nullptr;

void* Allocate(std::size_t a_size) noexcept {
    void* block = std::malloc(a_size == 0 ? 1 : a_size);
    if (block && t_counted) {
        const std::size_t size = malloc_usable_size(block);
        t_counted->allocated += size;
        t_counted->held += static_cast<std::int64_t>(size);
        t_counted->peak = std::max(t_counted->peak, t_counted->held);
    }
    return block;
}

void* AllocateOrThrow(std::size_t a_size) {
    if (void* block = Allocate(a_size))
        return block;
    throw std::bad_alloc();
}

void Free(void* a_block) noexcept {
    if (a_block && t_counted)
        t_counted->held -= static_cast<std::int64_t>(malloc_usable_size(a_block));
    std::free(a_block);
}

}  // namespace

// Every form that is not over-aligned, so that no block is freed by another allocator than the one that gave it.
void* operator new(std::size_t a_size) {
    return AllocateOrThrow(a_size);
}
void* operator new[](std::size_t a_size) {
    return AllocateOrThrow(a_size);
}
void* operator new(std::size_t a_size, const std::nothrow_t&) noexcept {
    return Allocate(a_size);
}
void* operator new[](std::size_t a_size, const std::nothrow_t&) noexcept {
    return Allocate(a_size);
}
void operator delete(void* a_block) noexcept {
    Free(a_block);
}
void operator delete[](void* a_block) noexcept {
    Free(a_block);
}
void operator delete(void* a_block, std::size_t) noexcept {
    Free(a_block);
}
void operator delete[](void* a_block, std::size_t) noexcept {
    Free(a_block);
}
void operator delete(void* a_block, const std::nothrow_t&) noexcept {
    Free(a_block);
}
void operator delete[](void* a_block, const std::nothrow_t&) noexcept {
    Free(a_block);
}

namespace {

/// What a reading may cost against one of a whole file, byte for byte. Crafted bytes may be read with every page size
/// in turn, each reading costing about what one of a whole file does, where a whole file is read with one; the bounds
/// that these tests guard are worth a hundred to a thousand times that.
constexpr double kMostTimesAWholeFile = 20;

struct Cost {
    double allocated = 0;
    double peak = 0;
};

Cost CostOf(const std::function<void()>& a_work) {
    Allocations counted;
    t_counted = &counted;
    a_work();
    t_counted = nullptr;
    return {static_cast<double>(counted.allocated), static_cast<double>(std::max<std::int64_t>(counted.peak, 0))};
}

std::string BigEndian(std::uint64_t a_number, std::size_t a_width) {
    std::string bytes(a_width, '\0');
    for (std::size_t byte = 0; byte < a_width; ++byte)
        bytes[byte] = static_cast<char>(a_number >> (8 * (a_width - 1 - byte)));
    return bytes;
}

std::uint64_t BigEndianAt(std::string_view a_bytes, std::size_t a_at, std::size_t a_width) {
    std::uint64_t number = 0;
    for (std::size_t byte = 0; byte < a_width; ++byte)
        number = number << 8 | static_cast<std::uint8_t>(a_bytes[a_at + byte]);
    return number;
}

/// A variable-length integer in exactly `a_width` bytes of seven bits each, the first of them zero where the value
/// needs fewer: as long as the one that it replaces, whatever its value.
std::string Varint(std::uint64_t a_number, std::size_t a_width) {
    std::string bytes(a_width, '\0');
    for (std::size_t byte = a_width; byte-- > 0; a_number >>= 7)
        bytes[byte] = static_cast<char>((a_number & 0x7f) | (byte + 1 < a_width ? 0x80 : 0));
    return bytes;
}

std::size_t VarintWidth(std::string_view a_bytes, std::size_t a_at) {
    std::size_t width = 1;
    while (static_cast<std::uint8_t>(a_bytes[a_at + width - 1]) & 0x80)
        ++width;
    return width;
}

/// Of fewer than nine bytes, as every one in these files is.
std::uint64_t VarintAt(std::string_view a_bytes, std::size_t a_at) {
    std::uint64_t number = 0;
    for (std::size_t byte = 0; byte < VarintWidth(a_bytes, a_at); ++byte)
        number = number << 7 | (static_cast<std::uint8_t>(a_bytes[a_at + byte]) & 0x7f);
    return number;
}

void Execute(sqlite3* a_db, const std::string& a_sql) {
    char* message = nullptr;
    if (sqlite3_exec(a_db, a_sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        ADD_FAILURE() << a_sql << ": " << (message ? message : "");
        sqlite3_free(message);
    }
}

/// A database and its log, byte for byte; no log where it is empty.
struct Files {
    std::string database;
    std::string log;

    void WriteTo(const fs::path& a_file) const {
        ASSERT_TRUE(WriteFile(a_file, database));
        std::error_code ignored;
        fs::remove(fs::path(a_file) += "-wal", ignored);
        if (!log.empty())
            ASSERT_TRUE(WriteFile(fs::path(a_file) += "-wal", log));
    }
};

/// The files that SQLite leaves after the statements, with the log as it stands before the connection closes.
Files MadeBySqlite(const std::string& a_statements) {
    const TempFolder folder;
    const fs::path file = folder / "made.db";
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    Execute(db, a_statements);
    Files files{ReadFile(file).value_or(""), ReadFile(fs::path(file) += "-wal").value_or("")};
    sqlite3_close(db);
    return files;
}

/// The rows of the preferences table as SQLite reads them, in the order of their rowids.
std::vector<TableRow> AsSqliteReadsIt(const Files& a_files) {
    const TempFolder folder;
    const fs::path file = folder / "copy.db";
    a_files.WriteTo(file);
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    std::vector<TableRow> rows;
    if (sqlite3_prepare_v2(db, "SELECT rowid, key, value FROM preferences ORDER BY rowid", -1, &statement, nullptr) ==
        SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            TableRow& row = rows.emplace_back();
            row.rowid = sqlite3_column_int64(statement, 0);
            row.key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
            if (sqlite3_column_type(statement, 2) == SQLITE_INTEGER)
                row.value = std::int64_t{sqlite3_column_int64(statement, 2)};
            else if (sqlite3_column_type(statement, 2) == SQLITE_FLOAT)
                row.value = sqlite3_column_double(statement, 2);
            else if (const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 2)))
                row.value = std::string(bytes, sqlite3_column_bytes(statement, 2));
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

/// Each row's key and the size of its value: what tells a value whole from one cut short.
std::string Summary(const std::vector<TableRow>& a_rows) {
    std::string summary = fmt::format("{} rows:", a_rows.size());
    for (const TableRow& row : a_rows) {
        const auto* text = std::get_if<std::string>(&row.value);
        summary += fmt::format(" {} {}", row.key, text ? text->size() : 8);
    }
    return summary;
}

/// Whole files of about the given size, of rows of a kilobyte as a player's save holds them.
Files Whole(std::size_t a_bytes, std::uint32_t a_pageSize, bool a_bWithLog) {
    return MadeBySqlite(fmt::format(
        "PRAGMA page_size={}; PRAGMA journal_mode={}; CREATE TABLE preferences(key TEXT PRIMARY KEY, value); "
        "WITH RECURSIVE row(number) AS (SELECT 1 UNION ALL SELECT number + 1 FROM row WHERE number < {}) "
        "INSERT INTO preferences SELECT 'key' || number, printf('%.1000c', 'w') FROM row",
        a_pageSize, a_bWithLog ? "WAL" : "DELETE", a_bytes / 1100));
}

/// A cell of a table's leaf: its bytes, and where in them the record's header starts.
struct Cell {
    std::string bytes;
    std::size_t header = 0;
};

/// A page of the file as its cells fill it from the end, each new one before the others and its pointer after theirs.
class Page {
public:
    Page(std::string& a_file, std::uint32_t a_number, std::uint32_t a_pageSize)
        : m_file(a_file),
          m_at(std::size_t{a_number - 1} * a_pageSize + (a_number == 1 ? 100 : 0)),
          m_pageStart(std::size_t{a_number - 1} * a_pageSize) {}

    /// An empty leaf of a table, at the end of the file.
    static std::uint32_t AddLeaf(std::string& a_file, std::uint32_t a_pageSize) {
        const auto number = static_cast<std::uint32_t>(a_file.size() / a_pageSize + 1);
        std::string page(a_pageSize, '\0');
        page[0] = 13;
        page.replace(5, 2, BigEndian(a_pageSize & 0xFFFF, 2));
        a_file += page;
        return number;
    }

    std::size_t Cells() const { return BigEndianAt(m_file, m_at + 3, 2); }
    std::size_t CellAt(std::size_t a_cell) const { return m_pageStart + BigEndianAt(m_file, m_at + 8 + 2 * a_cell, 2); }

    void Add(std::string_view a_cell) {
        std::size_t contentStart = BigEndianAt(m_file, m_at + 5, 2);
        contentStart = (contentStart == 0 ? 65536 : contentStart) - a_cell.size();
        m_file.replace(m_pageStart + contentStart, a_cell.size(), a_cell);
        m_file.replace(m_at + 8 + 2 * Cells(), 2, BigEndian(contentStart, 2));
        m_file.replace(m_at + 5, 2, BigEndian(contentStart, 2));
        m_file.replace(m_at + 3, 2, BigEndian(Cells() + 1, 2));
    }

private:
    std::string& m_file;
    std::size_t m_at;
    std::size_t m_pageStart;
};

constexpr std::uint32_t kPageSize = 4096;
constexpr std::size_t kLongValue = 1024 * (kPageSize - 4);

/// A value of four megabytes and a few short ones, all in one leaf of the table, in a file without a log: page 2
/// holds them, and the long one's overflow pages follow. With its cell, as the crafted inputs copy it.
struct LongValue {
    LongValue() {
        files = MadeBySqlite(fmt::format(
            "CREATE TABLE preferences(key TEXT PRIMARY KEY, value); INSERT INTO preferences VALUES('long', '{}'); "
            "INSERT INTO preferences VALUES('short', 'a few bytes'), ('number', 7), ('real', 2.5);",
            std::string(kLongValue, 'L')));
        std::string& bytes = files.database;
        const Page leaf(bytes, 2, kPageSize);
        EXPECT_EQ(bytes[kPageSize], 13);
        EXPECT_EQ(leaf.Cells(), 4u);
        // The payload's size and the rowid; the record's header, the key, the part of the value that the leaf holds,
        // and the first overflow page.
        const std::size_t at = leaf.CellAt(0);
        const std::size_t header = at + VarintWidth(bytes, at);
        cell.header = header + VarintWidth(bytes, header) - at;
        const std::size_t value = bytes.find("long", at + cell.header) + 4;
        const std::size_t end = bytes.find_first_not_of('L', value) + 4;
        cell.bytes = bytes.substr(at, end - at);
        EXPECT_EQ(BigEndianAt(bytes, end - 4, 4), 4u) << "the value's overflow pages follow the leaf and the index";
        rows = AsSqliteReadsIt(files);
        EXPECT_EQ(rows.size(), 4u);
    }

    /// The cell with the serial type of its key replaced: the key's is the first after the header's size.
    std::string WithKeyType(std::uint8_t a_type) const {
        std::string copy = cell.bytes;
        copy[cell.header + 1] = static_cast<char>(a_type);
        return copy;
    }

    Files files;
    Cell cell;
    std::vector<TableRow> rows;
};

const LongValue& TheLongValue() {
    static const LongValue kLongValue;
    return kLongValue;
}

/// 500 leaves after the file's pages, each with 8 copies of the long value's cell, all naming its chain. The key of
/// each is an integer of the key's width, so the copies fit their size and none of them is a row.
Files CopiesOfItsChain() {
    const LongValue& long_ = TheLongValue();
    Files files = long_.files;
    for (int leaf = 0; leaf < 500; ++leaf) {
        Page page(files.database, Page::AddLeaf(files.database, kPageSize), kPageSize);
        for (int copy = 0; copy < 8; ++copy)
            page.Add(long_.WithKeyType(4));
    }
    return files;
}

/// Cells on page 1, which is read before the long value's leaf, that name its chain and are no records: the record's
/// header of each gives a key a byte longer than the key, or claims as many pages as the file holds twice over and
/// accounts for that size. Read, they would use up the reads of the chain and leave the long value unread.
Files CellsBeforeIt(bool a_bLongerThanTheFile) {
    const LongValue& long_ = TheLongValue();
    Files files = long_.files;
    std::string junk = long_.WithKeyType(23);
    if (a_bLongerThanTheFile) {
        // Larger by whole overflow pages, which leaves the part on the leaf as it was.
        junk = long_.cell.bytes;
        const std::uint64_t more = 2 * (files.database.size() / kPageSize) * (kPageSize - 4);
        const std::size_t valueType = long_.cell.header + 2;
        junk.replace(0, VarintWidth(junk, 0), Varint(VarintAt(junk, 0) + more, VarintWidth(junk, 0)));
        junk.replace(valueType, VarintWidth(junk, valueType),
                     Varint(VarintAt(junk, valueType) + 2 * more, VarintWidth(junk, valueType)));
    }
    Page first(files.database, 1, kPageSize);
    for (int copy = 0; copy < 2; ++copy)
        first.Add(junk);
    return files;
}

/// Pages of 64 KB, each filled with cells that start 9 bytes apart, each of them a record from its start to the end
/// of the page: every cell but the last lies inside the one before it. A cell's header is the size of its payload, a
/// rowid, the record's header size, the serial type of a text key of the rest, and NULL for its value, so none of them
/// is a row.
Files NestedCells() {
    constexpr std::uint32_t kLargest = 65536;
    Files files = MadeBySqlite(
        "PRAGMA page_size=65536; CREATE TABLE preferences(key TEXT PRIMARY KEY, value); "
        "INSERT INTO preferences VALUES('short', 'a few bytes'), ('number', 7);");
    for (int copy = 0; copy < 4; ++copy) {
        Page::AddLeaf(files.database, kLargest);
        // As many as leave room for their pointers.
        constexpr std::size_t kHeader = 9, kCells = (kLargest - 8) / (kHeader + 2) - 1;
        std::string cells;
        for (std::size_t cell = 0; cell < kCells; ++cell) {
            const std::size_t payload = (kCells - cell) * kHeader - 4;
            cells += Varint(payload, 3) + '\x01' + Varint(5, 1) + Varint(13 + 2 * (payload - 5), 3) + '\0';
        }
        std::string& bytes = files.database;
        const std::size_t start = bytes.size() - kLargest;
        const std::size_t contentStart = kLargest - cells.size();
        bytes.replace(start + contentStart, cells.size(), cells);
        for (std::size_t cell = 0; cell < kCells; ++cell)
            bytes.replace(start + 8 + 2 * cell, 2, BigEndian(contentStart + kHeader * cell, 2));
        bytes.replace(start + 3, 2, BigEndian(kCells, 2));
        bytes.replace(start + 5, 2, BigEndian(contentStart, 2));
    }
    return files;
}

/// A few saves that only the log holds.
Files SavesInTheLog() {
    return MadeBySqlite(
        "PRAGMA journal_mode=WAL; CREATE TABLE preferences(key TEXT PRIMARY KEY, value); "
        "WITH RECURSIVE row(number) AS (SELECT 1 UNION ALL SELECT number + 1 FROM row WHERE number < 300) "
        "INSERT INTO preferences SELECT 'key' || number, printf('%.200c', 'v') FROM row; "
        "UPDATE preferences SET value = 'changed' WHERE rowid % 7 = 0;");
}

/// The last commit frame names this size of the database, in pages, and the sums are worked out again.
Files WithCommitThatNames(Files a_files, std::uint32_t a_pages) {
    std::size_t lastCommit = 0;
    for (std::size_t at = 32; at + 24 + kPageSize <= a_files.log.size(); at += 24 + kPageSize) {
        if (BigEndianAt(a_files.log, at + 4, 4) != 0)
            lastCommit = at;
    }
    EXPECT_NE(lastCommit, 0u);
    a_files.log.replace(lastCommit + 4, 4, BigEndian(a_pages, 4));
    a_files.log = Resummed(a_files.log);
    return a_files;
}

std::optional<std::string_view> LogOf(const Files& a_files) {
    return a_files.log.empty() ? std::nullopt : std::optional<std::string_view>(a_files.log);
}

}  // namespace

// Each input holds what makes one bound of the reader needed: without it, the reading costs a hundred to a thousand
// times what a whole file of that size costs, or loses a row whose bytes are whole. With it, it costs a small multiple
// of a whole file, and gives every row that SQLite gives for the file without the crafted cells.
TEST(SqlitePagesCost, CraftedBytesCostAFewTimesAWholeFileAndHideNoRow) {
    const LongValue& long_ = TheLongValue();
    const Files nested = NestedCells();
    struct Case {
        std::string name;
        Files files;
        std::vector<TableRow> rows;
        std::uint32_t pageSize = kPageSize;
    };
    const Case cases[] = {
        {"500 leaves of 8 copies of a long value's cell", CopiesOfItsChain(), long_.rows},
        {"cells whose key is longer than their size, before the value's", CellsBeforeIt(false), long_.rows},
        {"cells longer than the file, before the value's", CellsBeforeIt(true), long_.rows},
        {"pages of 64 KB full of cells inside cells", nested, AsSqliteReadsIt(nested), 65536},
    };
    const auto costOf = [](const Files& a_files, std::vector<TableRow>& a_rows) {
        return CostOf([&] { a_rows = SqlitePages::Read(a_files.database, LogOf(a_files)).rows; });
    };
    for (const Case& crafted : cases) {
        ASSERT_FALSE(crafted.rows.empty()) << crafted.name;
        const Files whole = Whole(crafted.files.database.size(), crafted.pageSize, false);
        std::vector<TableRow> read, wholeRows;
        const Cost cost = costOf(crafted.files, read), wholeCost = costOf(whole, wholeRows);
        ASSERT_FALSE(wholeRows.empty());
        const double bytes = static_cast<double>(crafted.files.database.size()),
                     wholeBytes = static_cast<double>(whole.database.size());
        const double allocated = cost.allocated / bytes / (wholeCost.allocated / wholeBytes),
                     peak = cost.peak / bytes / (wholeCost.peak / wholeBytes);
        EXPECT_LE(allocated, kMostTimesAWholeFile) << crafted.name << ": the bytes allocated, against a whole file's";
        EXPECT_LE(peak, kMostTimesAWholeFile) << crafted.name << ": the peak of the bytes held, against a whole file's";
        std::ranges::sort(read, {}, &TableRow::rowid);
        EXPECT_TRUE(read == crafted.rows) << crafted.name << "\n"
                                          << Summary(read) << "\nnot\n"
                                          << Summary(crafted.rows);
    }
}

// The image that SQLite is given lays out the pages up to the size that the last commit names, and no more than the
// file and the log hold: a damaged size would cost that much memory, or all of the image.
TEST(SqlitePagesCost, ACommitThatNamesMorePagesThanThereAreCostsNoMoreThanTheFile) {
    const Files saves = SavesInTheLog();
    const std::vector<TableRow> rows = AsSqliteReadsIt(saves);
    ASSERT_EQ(rows.size(), 300u);
    const Files whole = Whole(saves.database.size() + saves.log.size(), kPageSize, true);
    ASSERT_FALSE(whole.log.empty());
    const TempFolder folder;
    const auto mended = [&](const Files& a_files, std::string& a_image) {
        a_files.WriteTo(folder / "mended.db");
        return CostOf([&] { a_image = SqlitePages::Mended(folder / "mended.db"); });
    };
    std::string image;
    const Cost wholeCost = mended(whole, image);
    const double wholeBytes = static_cast<double>(whole.database.size() + whole.log.size());
    for (const std::uint32_t pages : {0x10000u, 0xFFFFFFFFu}) {
        const Files crafted = WithCommitThatNames(saves, pages);
        const Cost cost = mended(crafted, image);
        const double bytes = static_cast<double>(crafted.database.size() + crafted.log.size());
        const double peak = cost.peak / bytes / (wholeCost.peak / wholeBytes);
        EXPECT_LE(peak, kMostTimesAWholeFile) << pages << " pages: the peak of the bytes held, against a whole file's";
        EXPECT_TRUE(AsSqliteReadsIt({image, {}}) == rows) << pages << " pages";
    }
}
