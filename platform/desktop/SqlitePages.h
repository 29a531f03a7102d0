#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Preferences.h"

/// The rows of the preferences table, read straight from the pages of its SQLite file with no help from SQLite: what
/// is left to read once the file's structure is too damaged for SQLite to walk (a tree cut short, a damaged schema,
/// an index that disagrees with its table).
///
/// Every page is read on its own, whatever points at it or not, so a page that the cut or the damage left whole gives
/// its rows even when the way to it is lost. The pages that the free list names hold what was deleted, and are left out
/// while that list still reads.
///
/// The write-ahead log beside the file is read from a model of its bytes, not from its header alone (SqliteLog.h):
/// every save that a later frame proves was whole once is read, where SQLite drops every frame from the first that is
/// damaged, and every save after it with it.
///
/// No size, count or pointer in the bytes is trusted. Where the page size in the header gives fewer whole cells than
/// another, the other holds; counts of pages are bounded by the pages that the file and the log hold, each cell is read
/// once and each overflow page for at most two cells, so a reading costs at most a fixed multiple of the bytes, however
/// they were made.
namespace SqlitePages {

/// A cell of a leaf page of a table whose records are (key text, value): the preferences table.
struct TableRow {
    std::int64_t rowid = 0;
    std::string key;
    PreferenceValue value;

    bool operator==(const TableRow&) const = default;
};

/// A cell of a page of an index whose records are (key text, rowid): the key index of the preferences table.
struct IndexEntry {
    std::string key;
    std::int64_t rowid = 0;

    bool operator==(const IndexEntry&) const = default;
};

struct Reading {
    /// In the order of the pages, and of the cells within each page.
    std::vector<TableRow> rows;
    std::vector<IndexEntry> index;
    /// The size of the pages that the cells were read from, which the header may state wrongly.
    std::uint32_t pageSize = 0;
};

/// Never throws: a cell that does not parse is passed over, a file that cannot be opened gives nothing (one that is
/// gone from beside its log is read as one of no bytes, with the log), and where memory runs out it gives what it has
/// read. A value whose overflow pages are missing or damaged is left out rather than given cut short.
Reading Read(const std::filesystem::path& a_file);
/// The same for the bytes of a file and of its log, none where there is no log.
Reading Read(std::string_view a_file, std::optional<std::string_view> a_log);

/// The file as SQLite would read it if its log had no damage: its pages, with those of every committed transaction of
/// the log laid over them as they are read above, for SQLite to read from memory. The header is made to agree with
/// them: no log, the page size of the log's pages (or, with no log, the one by which the pages read best), and the
/// count of the pages laid out. A page whose newest bytes are in a damaged frame is laid out as one that SQLite
/// refuses, and so is a page with a cell whose value the reading above does not read for that reason. The file's own
/// bytes where its log gives nothing; empty where the file cannot be read or memory runs out.
/// Never throws.
std::string Mended(const std::filesystem::path& a_file);

/// Whether the log beside the file holds saves that SQLite would not read: a whole frame of a transaction that is read
/// above lies after a frame that SQLite takes for the end of the log, or after a log header that SQLite refuses; or
/// SQLite would read frames of an earlier run, under a header that is not the current run's. False where there is no
/// log, or where what is damaged is only the last transaction, which SQLite rightly drops. Never throws.
bool LogIsDamaged(const std::filesystem::path& a_file);
bool LogBytesAreDamaged(std::string_view a_log);

/// Whether the file is gone, or shorter than one page, beside a log that commits a transaction as it is read above:
/// SQLite deletes the log beside a file of no pages at its first reading, and a shorter file has lost what the log's
/// saves were written over. Never throws.
bool FileIsCutBesideItsLog(const std::filesystem::path& a_file);

}  // namespace SqlitePages
