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
/// The write-ahead log beside the file is read from a model of its bytes, not from its header alone:
/// - The log is a header, then frames of one size: a page number, the size of the database in pages after the
///   transaction where the frame ends one (0 in the others), two salts, a sum of two words, and the page. The sum runs
///   on from the one stored before it, in the header for the first frame, over the frame's first eight bytes and its
///   page; the header's sum is over its own first 24 bytes, among them its salts. The salts of a frame are not summed.
/// - A run of the log starts when SQLite writes the header afresh, with new salts (the first one more than before, the
///   second new), and writes again from the first frame. So the current run fills the log from its first frame, and the
///   frames beyond its last are of earlier runs. A restart follows a checkpoint that put every page of the run before
///   into the file, so no frame of an earlier run stands in for a page of the file or of a frame of the current run.
/// - The current run's salts are the latest that two places carry, the header counting as one: the damage of one place
///   gives salts of its own, and a lost write gives those of an earlier run (a lost write of the first sector brings
///   back the header and the first frame of the run before together). A frame is of the run where it carries them, or
///   where its sum runs on from a frame of the run; the frames between the first and the last of the run that are
///   neither are its own, damaged, and their headers tell nothing, not even their page.
/// - A frame is whole where its sum runs on from the one before it, or where the next frame runs on from the sum worked
///   out over it, so that the damage was only its stored sum, or where its page number cannot be right (beyond every
///   size that a commit gives, or a page that a whole frame of its transaction wrote) and its sum names the page. The
///   page size and the byte order of the sums are those with which the most frames are whole; the header's where it is
///   whole and some frames are.
/// - The store syncs the log at every commit before the next save writes to it. So every transaction of the run with a
///   frame of the run after it was whole once, and is read, each damaged frame costing only the version of its page:
///   the version before stands for it. The last transaction is read only where all its frames are whole, as a power cut
///   during its sync may have left any of them torn. The page of a damaged frame is the one that it names, where its
///   sum does not name another; a value whose cell and overflow pages lie on two sides of a save with a frame of an
///   unknown page is not read, as that page may be either, given as it was before, and the keys that are then missing
///   are read as they were before that save.
/// - A row is in one leaf, and a save that moves it writes both pages: of two copies of a rowid, the one on the newer
///   version of its page is read.
/// SQLite instead drops every frame from the first that is damaged, and every save after it with it.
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
