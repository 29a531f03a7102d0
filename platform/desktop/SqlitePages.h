#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Preferences.h"

/// The rows of the preferences table, read straight from the pages of its SQLite file with no help from SQLite: what
/// is left to read once the file's structure is too damaged for SQLite to walk (a tree cut short, a damaged schema,
/// an index that disagrees with its table).
///
/// Every page is read on its own, whatever points at it or not, so a page that the cut or the damage left whole gives
/// its rows even when the way to it is lost. The committed frames of the write-ahead log beside the file stand in for
/// the pages that they replace, as SQLite would read them. The pages that the free list names hold what was deleted,
/// and are left out while that list still reads.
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
};

/// Never throws for damage: a cell that does not parse is passed over, and a file that cannot be opened gives nothing.
/// A value whose overflow pages are missing or damaged is left out rather than given cut short.
Reading Read(const std::filesystem::path& a_file);

}  // namespace SqlitePages
