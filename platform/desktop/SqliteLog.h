#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/desktop/SqliteBytes.h"

/// The reading of a SQLite write-ahead log, for the reading of the pages of its file.
///
/// The log is read from a model of its bytes, not from its header alone:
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
namespace SqlitePages {

/// A page that the log holds: its number, and where its bytes start in the log.
struct Frame {
    std::uint32_t page = 0;
    std::size_t at = 0;
    bool bWhole = false;
    /// The size of the database after the transaction that it ends, in pages; 0 for a frame that ends none.
    std::uint32_t commit = 0;
};

/// The newest version of a page that the log gives: where it is (npos for the file's), its place among the frames
/// (0 for the file's), and whether a damaged frame came after it, which leaves the page's true bytes unknown.
struct Version {
    std::size_t at = std::string_view::npos;
    std::size_t number = 0;
    bool bStale = false;
};

/// What the log gives, read with pages of one size and sums of one byte order.
struct LogReading {
    std::uint32_t pageSize = 0;
    /// The header reads, and names this page size and this byte order.
    bool bHeaderWhole = false;
    std::size_t wholeFrames = 0;
    /// The frames of the transactions that stand in for pages of the file, oldest first, whole or not.
    std::vector<Frame> frames;
    /// The size of the database after the last of those transactions, in pages.
    std::uint32_t pageCount = 0;
    /// Some of them lie beyond the frame at which SQLite ends the log.
    bool bBeyondSqlite = false;
    /// The place among the frames (from 1) of the first frame of each transaction with a frame whose page is unknown.
    std::vector<std::size_t> blindFrom;
};

/// The page size and the byte order of the sums are the header's where it is whole. Where it is not, any may be the
/// one, and the pair that finds the most whole frames holds: at most sixteen passes over the log.
LogReading ReadLog(Bytes a_log);

/// The newest version of each page that the log's frames give. The page number of a damaged frame is a guess where
/// the number itself may be what is damaged, but it is the one that the sum vouches for where it is.
std::unordered_map<std::uint32_t, Version> Versions(const LogReading& a_reading);

/// The log as it was before the first transaction that has a damaged frame, and the pages that that transaction and
/// the damaged ones after it wrote; none where every frame is whole.
std::optional<std::pair<LogReading, std::unordered_set<std::uint32_t>>> BeforeTheDamage(const LogReading& a_reading);

}  // namespace SqlitePages
