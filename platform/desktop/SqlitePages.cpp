#include "platform/desktop/SqlitePages.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/Files.h"
#include "platform/desktop/SqliteLog.h"

namespace fs = std::filesystem;

namespace SqlitePages {
namespace {

constexpr std::size_t kFileHeaderSize = 100;
constexpr std::uint32_t kLeastUsableSize = 480;

constexpr std::uint8_t kIndexInterior = 2;
constexpr std::uint8_t kTableInterior = 5;
constexpr std::uint8_t kIndexLeaf = 10;
constexpr std::uint8_t kTableLeaf = 13;

/// At most `a_length` bytes from `a_at`, fewer where the bytes end: never beyond them.
Bytes Slice(Bytes a_bytes, std::size_t a_at, std::size_t a_length = Bytes::npos) {
    return a_at >= a_bytes.size() ? Bytes{} : a_bytes.substr(a_at, a_length);
}

/// A variable-length integer of one to nine bytes, the last of which gives all eight of its bits. Moves `a_at` past it;
/// none when the bytes end inside it.
std::optional<std::uint64_t> Varint(Bytes a_bytes, std::size_t& a_at) {
    std::uint64_t value = 0;
    for (int byte = 0; byte < 9; ++byte) {
        if (a_at >= a_bytes.size())
            return std::nullopt;
        const auto next = static_cast<std::uint8_t>(a_bytes[a_at++]);
        if (byte == 8)
            return value << 8 | next;
        value = value << 7 | (next & 0x7f);
        if (!(next & 0x80))
            return value;
    }
    return value;
}

/// One column of a record.
struct Field {
    enum class Kind { null, integer, real, text, blob } kind = Kind::null;
    std::int64_t integer = 0;
    double real = 0;
    Bytes bytes;
};

/// The header of a record of exactly two columns: its size and the two serial types.
struct RecordHeader {
    std::size_t size = 0;
    std::uint64_t types[2]{};
};

/// None where the header does not lie whole in the bytes, or does not give exactly two columns.
std::optional<RecordHeader> HeaderOf(Bytes a_record) {
    std::size_t at = 0;
    const auto headerSize = Varint(a_record, at);
    if (!headerSize || *headerSize < at || *headerSize > a_record.size())
        return std::nullopt;
    RecordHeader header{.size = static_cast<std::size_t>(*headerSize)};
    const Bytes types = a_record.substr(0, header.size);
    int columns = 0;
    while (at < types.size()) {
        const auto type = Varint(types, at);
        if (!type || columns == 2)
            return std::nullopt;
        header.types[columns++] = *type;
    }
    if (columns != 2)
        return std::nullopt;
    return header;
}

/// The bytes that a column of the serial type takes in the body; none for the types that are reserved.
std::optional<std::uint64_t> WidthOf(std::uint64_t a_type) {
    constexpr std::uint64_t kIntegerWidths[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (a_type <= 9)
        return kIntegerWidths[a_type];
    if (a_type >= 12)
        return (a_type - 12) / 2;
    return std::nullopt;
}

/// Whether a record of two columns that starts with these bytes is exactly `a_size` bytes long, as its header says.
bool FitsItsSize(Bytes a_start, std::uint64_t a_size) {
    const auto header = HeaderOf(a_start);
    if (!header)
        return false;
    const auto first = WidthOf(header->types[0]), second = WidthOf(header->types[1]);
    return first && second && *first <= a_size && *second <= a_size && header->size + *first + *second == a_size;
}

/// A record of exactly two columns, whose header and body account for every byte of the payload.
std::optional<std::pair<Field, Field>> TwoFields(Bytes a_payload) {
    const auto header = HeaderOf(a_payload);
    if (!header)
        return std::nullopt;

    Field fields[2];
    std::size_t body = header->size;
    for (int column = 0; column < 2; ++column) {
        Field& field = fields[column];
        const std::uint64_t type = header->types[column];
        const auto width = WidthOf(type);
        if (!width || *width > a_payload.size() - body)
            return std::nullopt;
        const Bytes value = a_payload.substr(body, *width);
        body += *width;

        if (type == 0) {
            field.kind = Field::Kind::null;
        } else if (type <= 6) {
            // Sign-extended from its top byte.
            const std::uint64_t raw = BigEndian(value, 0, value.size());
            const int unused = 64 - 8 * static_cast<int>(value.size());
            field.kind = Field::Kind::integer;
            field.integer = static_cast<std::int64_t>(raw << unused) >> unused;
        } else if (type == 7) {
            const std::uint64_t raw = BigEndian(value, 0, 8);
            field.kind = Field::Kind::real;
            field.real = std::bit_cast<double>(raw);
        } else if (type == 8 || type == 9) {
            field.kind = Field::Kind::integer;
            field.integer = type == 9;
        } else {
            field.kind = type % 2 ? Field::Kind::text : Field::Kind::blob;
            field.bytes = value;
        }
    }
    if (body != a_payload.size())
        return std::nullopt;
    return std::pair{fields[0], fields[1]};
}

/// The database as it is read here: the pages of the file, with those of the log's committed frames in their place.
class Image {
public:
    /// Without `a_bHeedReserved`, the pages are read whole whatever the header says is reserved at their ends.
    Image(Bytes a_file, Bytes a_log, const LogReading& a_reading, std::uint32_t a_pageSize, bool a_bHeedReserved)
        : m_file(a_file), m_log(a_log), m_pageSize(a_pageSize), m_usableSize(a_pageSize) {
        const std::uint64_t filePages = (m_file.size() + m_pageSize - 1) / m_pageSize;
        // The page count in the file's header is not summed, and may hide pages that are there. The commit frames'
        // counts are, but their pages must still be in the file or the log.
        if (!a_reading.frames.empty() && a_reading.pageSize == m_pageSize) {
            m_pageCount = a_reading.pageCount;
            m_fromLog = Versions(a_reading);
            m_blindFrom = a_reading.blindFrom;
        }
        for (std::uint64_t page = 1; page <= std::min<std::uint64_t>(filePages, m_pageCount); ++page)
            m_pages.push_back(static_cast<std::uint32_t>(page));
        const std::size_t inTheFile = m_pages.size();
        for (const auto& [page, version] : m_fromLog) {
            if (page > filePages && page <= m_pageCount && version.at != Bytes::npos)
                m_pages.push_back(page);
        }
        std::sort(m_pages.begin() + static_cast<std::ptrdiff_t>(inTheFile), m_pages.end());

        const Bytes first = Page(1);
        if (a_bHeedReserved && first.size() >= kFileHeaderSize) {
            const std::uint32_t reserved = static_cast<std::uint8_t>(first[20]);
            if (m_pageSize - reserved >= kLeastUsableSize)
                m_usableSize = m_pageSize - reserved;
        }
        ReadFreeList();
    }

    /// The numbers of the pages that are there, in order.
    const std::vector<std::uint32_t>& Pages() const { return m_pages; }
    std::uint32_t UsableSize() const { return m_usableSize; }
    bool HasReserved() const { return m_usableSize != m_pageSize; }
    bool IsFree(std::uint32_t a_page) const { return m_free.contains(a_page); }
    /// Whether a save whose frame of an unknown page lies between the two versions: that page may be either of the
    /// two, given as it was before, so that the one may name what the save gave to another.
    bool IsASaveOfAnUnknownPageBetween(const Version& a_one, const Version& a_other) const {
        return std::ranges::any_of(
            m_blindFrom, [&](std::size_t a_from) { return (a_one.number >= a_from) != (a_other.number >= a_from); });
    }
    Version VersionOf(std::uint32_t a_page) const {
        const auto found = m_fromLog.find(a_page);
        return found == m_fromLog.end() ? Version{} : found->second;
    }

    /// The bytes of a page that are there, up to its usable size: fewer where the file was cut inside it, none beyond.
    Bytes Page(std::uint32_t a_page) const {
        if (a_page == 0 || a_page > m_pageCount)
            return {};
        if (const auto frame = m_fromLog.find(a_page); frame != m_fromLog.end() && frame->second.at != Bytes::npos)
            return Slice(m_log, frame->second.at, m_usableSize);
        return Slice(m_file, std::size_t{a_page - 1} * m_pageSize, m_usableSize);
    }

private:
    /// Trunk pages, each naming the next and a list of free leaves, as far as the list reads and no further than the
    /// count that the header gives.
    void ReadFreeList() {
        const Bytes first = Page(1);
        if (first.size() < kFileHeaderSize)
            return;
        const std::uint32_t listed = Big32(first, 36);
        const std::uint32_t mostLeaves = m_usableSize / 4 - 2;
        for (std::uint32_t trunk = Big32(first, 32); trunk > 1 && m_free.size() < listed;) {
            const Bytes page = Page(trunk);
            if (page.size() < 8 || m_free.contains(trunk))
                return;
            const std::uint32_t leaves = Big32(page, 4);
            if (leaves > mostLeaves || page.size() < 8 + 4 * std::size_t{leaves} || m_free.size() + 1 + leaves > listed)
                return;
            m_free.insert(trunk);
            for (std::uint32_t leaf = 0; leaf < leaves; ++leaf) {
                const std::uint32_t number = Big32(page, 8 + 4 * leaf);
                if (number > 1 && number <= m_pageCount)
                    m_free.insert(number);
            }
            trunk = Big32(page, 0);
        }
    }

    Bytes m_file;
    Bytes m_log;
    std::uint32_t m_pageSize;
    std::uint32_t m_usableSize;
    std::uint32_t m_pageCount = std::numeric_limits<std::uint32_t>::max();
    std::unordered_map<std::uint32_t, Version> m_fromLog;
    std::vector<std::size_t> m_blindFrom;
    std::vector<std::uint32_t> m_pages;
    std::unordered_set<std::uint32_t> m_free;
};

/// Reads the cells of every page in turn into one reading, each cell once.
class Reader {
public:
    /// Of the pages in `a_only` alone, where it is given.
    explicit Reader(const Image& a_image, const std::unordered_set<std::uint32_t>* a_only = nullptr)
        : m_image(a_image), m_only(a_only), m_usable(a_image.UsableSize()), m_lastPageAt(a_image.UsableSize(), 0) {}

    /// What it has read so far where memory runs out.
    Reading Read() {
        try {
            for (const std::uint32_t page : m_image.Pages()) {
                if (m_only && !m_only->contains(page))
                    continue;
                if (m_image.IsFree(page))
                    ++m_accounted;
                else
                    ReadPage(page, m_image.Page(page));
            }
        } catch (...) {
            // The cells read so far hold.
        }
        try {
            KeepTheNewestCopies();
        } catch (...) {
            // Every copy is given.
        }
        return std::move(m_reading);
    }

    /// Every page read as a page of a tree, a free page, or an overflow page of a cell that was read whole: no other
    /// page size could find a page that this one missed.
    bool AccountsForEveryPage() const { return m_accounted + m_chained.size() >= m_image.Pages().size(); }
    /// No cell starts in the second half of a page. The cells of a page fill it from its end, so these may be pages of
    /// half the size or less, read two or more at a time: the first of each pair as a page, the rest not at all.
    bool LeavesTheSecondHalvesEmpty() const { return m_furthestCell < m_usable / 2; }
    /// The pages that SQLite must not read: those with a cell whose chain of overflow pages runs into one whose newest
    /// bytes are unknown, or with a row that a newer version of another page holds.
    const std::unordered_set<std::uint32_t>& PagesToRefuse() const { return m_toRefuse; }

private:
    /// An overflow page belongs to one cell, so it is read for at most two: a damaged link may lead one more into the
    /// chain of another, and any more are passed over, so that many cells that name one chain cost no more than two.
    static constexpr std::uint8_t kMostReadsOfAnOverflowPage = 2;

    void ReadPage(std::uint32_t a_number, Bytes a_page) {
        m_page = a_number;
        const std::size_t start = a_number == 1 ? kFileHeaderSize : 0;
        if (a_page.size() < start + 8)
            return;
        const auto type = static_cast<std::uint8_t>(a_page[start]);
        const std::size_t pointers = start + (type == kIndexInterior || type == kTableInterior ? 12 : 8);
        const std::uint16_t cells = Big16(a_page, start + 3);
        const bool bTree = type == kTableLeaf || type == kIndexLeaf || type == kIndexInterior || type == kTableInterior;
        m_accounted += bTree && pointers + 2 * std::size_t{cells} <= a_page.size();
        if (type != kTableLeaf && type != kIndexLeaf && type != kIndexInterior)
            return;
        // The cells of a page share its bytes, so what they hold on it is at most its size. Twice that is read at most,
        // so that pointers into the middle of other cells cost no more.
        std::size_t budget = 2 * std::size_t{m_usable};
        for (std::size_t cell = 0; cell < cells; ++cell) {
            const std::size_t pointer = pointers + 2 * cell;
            if (pointer + 2 > a_page.size())
                return;
            const std::size_t at = Big16(a_page, pointer);
            if (at < pointer + 2 || at >= a_page.size() || m_lastPageAt[at] == a_number)
                continue;
            m_lastPageAt[at] = a_number;
            m_furthestCell = std::max(m_furthestCell, at);
            const Version version = m_image.VersionOf(a_number);
            if (type == kTableLeaf)
                ReadTableCell(a_page, version, at, budget);
            else
                ReadIndexCell(a_page, version, type == kIndexInterior ? at + 4 : at, budget);
        }
    }

    /// A row is in one leaf of the tree, and a save that moves it writes both pages. So where two pages hold a rowid,
    /// the one whose version is older is read as it was before a frame whose bytes are unknown, and its copy is one
    /// that the save has since moved or replaced.
    void KeepTheNewestCopies() {
        std::vector<TableRow>& rows = m_reading.rows;
        std::unordered_map<std::int64_t, std::size_t> newest;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const auto [found, bNew] = newest.try_emplace(rows[row].rowid, row);
            if (!bNew && m_rowFrom[row].number > m_rowFrom[found->second].number)
                found->second = row;
        }
        // A key, too, is in one row; but the salvage chooses between the rows of a key, so here they are only kept
        // from SQLite's reading of the mended file, which would give the older alone.
        std::unordered_map<std::string_view, std::size_t> newestOfKey;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            std::size_t& number = newestOfKey[rows[row].key];
            number = std::max(number, m_rowFrom[row].number);
        }
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (m_rowFrom[row].number < newestOfKey.at(rows[row].key))
                m_toRefuse.insert(m_rowFrom[row].page);
        }
        std::vector<TableRow> kept;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (m_rowFrom[row].number >= m_rowFrom[newest.at(rows[row].rowid)].number)
                kept.push_back(std::move(rows[row]));
            else
                m_toRefuse.insert(m_rowFrom[row].page);
        }
        rows = std::move(kept);
    }

    void ReadTableCell(Bytes a_page, const Version& a_version, std::size_t a_at, std::size_t& a_budget) {
        const auto size = Varint(a_page, a_at);
        const auto rowid = Varint(a_page, a_at);
        if (!size || !rowid)
            return;
        const auto payload = Payload(a_page, a_version, a_at, *size, m_usable - 35, a_budget);
        const auto fields = payload ? TwoFields(*payload) : std::nullopt;
        if (!fields || fields->first.kind != Field::Kind::text)
            return;
        TableRow row{.rowid = static_cast<std::int64_t>(*rowid), .key = std::string(fields->first.bytes)};
        const Field& value = fields->second;
        if (value.kind == Field::Kind::integer)
            row.value = value.integer;
        else if (value.kind == Field::Kind::real)
            row.value = value.real;
        else if (value.kind == Field::Kind::text || value.kind == Field::Kind::blob)
            row.value = std::string(value.bytes);
        else
            return;
        m_reading.rows.push_back(std::move(row));
        m_rowFrom.push_back({a_version.number, m_page});
    }

    void ReadIndexCell(Bytes a_page, const Version& a_version, std::size_t a_at, std::size_t& a_budget) {
        const auto size = Varint(a_page, a_at);
        if (!size)
            return;
        const auto payload = Payload(a_page, a_version, a_at, *size, (m_usable - 12) * 64 / 255 - 23, a_budget);
        const auto fields = payload ? TwoFields(*payload) : std::nullopt;
        if (!fields || fields->first.kind != Field::Kind::text || fields->second.kind != Field::Kind::integer)
            return;
        m_reading.index.push_back({.key = std::string(fields->first.bytes), .rowid = fields->second.integer});
    }

    /// The whole payload of a cell whose local part starts at `a_at`: what the page holds of it, then its overflow
    /// pages. None when any of it is missing, or when the record's header, which the page holds, does not account for
    /// exactly its size: that is known before anything is copied. Also none where an overflow page's bytes are unknown,
    /// or where the cell's page is read as it was before a damaged frame and the overflow page was written after that:
    /// the page may then have been given to another cell, and the value would be made of two.
    std::optional<std::string> Payload(Bytes a_page, const Version& a_version, std::size_t a_at, std::uint64_t a_size,
                                       std::size_t a_mostLocal, std::size_t& a_budget) {
        const std::size_t perOverflow = m_usable - 4;
        std::uint64_t local = a_size;
        if (a_size > a_mostLocal) {
            // How much of a payload too large for the page stays on it: the rest fills its overflow pages exactly.
            const std::size_t least = (m_usable - 12) * 32 / 255 - 23;
            const std::uint64_t share = least + (a_size - least) % perOverflow;
            local = share <= a_mostLocal ? share : least;
            if (a_size - local > std::uint64_t{m_image.Pages().size()} * perOverflow)
                return std::nullopt;
        }
        const bool bOverflows = local < a_size;
        if (a_at + local + (bOverflows ? 4 : 0) > a_page.size() || local > a_budget)
            return std::nullopt;
        const Bytes onThePage = a_page.substr(a_at, local);
        if (!FitsItsSize(onThePage, a_size))
            return std::nullopt;
        a_budget -= local;

        std::string payload(onThePage);
        if (!bOverflows)
            return payload;
        std::vector<std::uint32_t> chain;
        std::unordered_set<std::uint32_t> seen;
        for (std::uint32_t next = Big32(a_page, a_at + local); payload.size() < a_size;) {
            const Bytes page = m_image.Page(next);
            const std::size_t take = std::min<std::uint64_t>(a_size - payload.size(), perOverflow);
            const Version version = m_image.VersionOf(next);
            const bool bUnknown = version.bStale || m_image.IsASaveOfAnUnknownPageBetween(a_version, version);
            if (bUnknown)
                m_toRefuse.insert(m_page);
            if (page.size() < 4 + take || m_image.IsFree(next) || !seen.insert(next).second || bUnknown ||
                (a_version.bStale && version.number > a_version.number) ||
                ++m_overflowReads[next] > kMostReadsOfAnOverflowPage)
                return std::nullopt;
            payload += page.substr(4, take);
            chain.push_back(next);
            next = Big32(page, 0);
        }
        m_chained.insert(chain.begin(), chain.end());
        return payload;
    }

    const Image& m_image;
    const std::unordered_set<std::uint32_t>* m_only;
    const std::size_t m_usable;
    /// The page on which each offset was last read as a cell, so that pointers that repeat read it once.
    std::vector<std::uint32_t> m_lastPageAt;
    std::unordered_map<std::uint32_t, std::uint8_t> m_overflowReads;
    std::size_t m_accounted = 0;
    std::size_t m_furthestCell = 0;
    std::unordered_set<std::uint32_t> m_chained;
    std::uint32_t m_page = 0;
    std::unordered_set<std::uint32_t> m_toRefuse;
    /// Of each row read: the place of its page's version among the log's frames, and its page.
    struct From {
        std::size_t number = 0;
        std::uint32_t page = 0;
    };
    std::vector<From> m_rowFrom;
    Reading m_reading;
};

std::size_t Cells(const Reading& a_reading) {
    return a_reading.rows.size() + a_reading.index.size();
}

std::optional<std::string> LogBesides(const fs::path& a_file) {
    fs::path log = a_file;
    log += "-wal";
    return ReadFile(log);
}

/// A file that is gone from beside its log is read as one of no pages, as the log's frames may still hold all of them.
std::optional<std::string> FileBesides(const fs::path& a_file, const std::optional<std::string>& a_log) {
    std::optional<std::string> file = ReadFile(a_file);
    std::error_code error;
    if (!file && a_log && !fs::exists(a_file, error) && !error)
        file.emplace();
    return file;
}

/// A transaction with a damaged frame may have moved rows onto the page of that frame, which is read as it was before,
/// from pages that its whole frames give as they were after: those rows would be on neither. So the pages that the
/// damaged transactions wrote are also read as they were before them, and give the rows of the keys that the reading
/// has none of. A key that such a transaction deleted comes back with them, as it cannot be told from one that it
/// moved; a stray row costs less than a lost one. Where one of them has a frame whose page is unknown, that page may be
/// any: every page is first read as it was before the first such transaction, then as it was before the damage.
void AddWhatTheDamageMoved(Bytes a_file, Bytes a_log, const LogReading& a_reading, bool a_bHeedReserved,
                           Reading& a_best) {
    if (a_reading.pageSize != a_best.pageSize)
        return;
    std::unordered_set<std::string> keys;
    for (const TableRow& row : a_best.rows)
        keys.insert(row.key);
    std::vector<TableRow> moved;
    const auto addWhatIsMissing = [&](const LogReading& a_before, const std::unordered_set<std::uint32_t>* a_only) {
        const Image image(a_file, a_log, a_before, a_best.pageSize, a_bHeedReserved);
        for (TableRow& row : Reader(image, a_only).Read().rows) {
            if (keys.insert(row.key).second)
                moved.push_back(std::move(row));
        }
    };
    if (!a_reading.blindFrom.empty()) {
        LogReading before = a_reading;
        before.frames.resize(a_reading.blindFrom.front() - 1);
        before.pageCount = before.frames.empty() ? 0 : before.frames.back().commit;
        before.blindFrom.clear();
        addWhatIsMissing(before, nullptr);
    }
    if (const auto before = BeforeTheDamage(a_reading))
        addWhatIsMissing(before->first, a_reading.blindFrom.empty() ? &before->second : nullptr);
    std::ranges::move(moved, std::back_inserter(a_best.rows));
}

}  // namespace

Reading Read(Bytes a_file, std::optional<Bytes> a_log) {
    Reading best;
    try {
        const LogReading log = a_log ? ReadLog(*a_log) : LogReading{};
        // The header's page size first, then the log's, which its sums vouch for, then every other, until one accounts
        // for every page without leaving the second half of each empty, as a size that is a multiple of the true one
        // would (it also accounts for every page it sees, but sees only some of them). Each reading costs about as much
        // as one pass over the file, so there are at most nine of them: the reading with the most whole cells holds, as
        // damage never makes cells whole.
        std::vector<std::uint32_t> sizes;
        if (const std::uint32_t stated = a_file.size() >= 18 ? PageSizeField(Big16(a_file, 16)) : 0; IsPageSize(stated))
            sizes.push_back(stated);
        if (!log.frames.empty())
            sizes.push_back(log.pageSize);
        for (std::uint32_t size = kLeastPageSize; size <= kLargestPageSize; size *= 2)
            sizes.push_back(size);
        std::vector<std::uint32_t> tried;
        bool bBestHeedsReserved = false;
        for (const std::uint32_t size : sizes) {
            if (std::ranges::find(tried, size) != tried.end())
                continue;
            // The files that the store writes reserve nothing at the ends of their pages, so reserved bytes may be a
            // damaged header, and the pages are also read whole.
            bool bComplete = false;
            for (const bool bHeedReserved : {tried.empty(), false}) {
                const Image image(a_file, a_log.value_or(Bytes{}), log, size, bHeedReserved);
                Reader reader(image);
                Reading reading = reader.Read();
                bComplete = bComplete || (reader.AccountsForEveryPage() && !reader.LeavesTheSecondHalvesEmpty());
                reading.pageSize = size;
                if (tried.empty() || Cells(reading) > Cells(best)) {
                    best = std::move(reading);
                    bBestHeedsReserved = bHeedReserved;
                }
                tried.push_back(size);
                if (!image.HasReserved())
                    break;
            }
            if (bComplete)
                break;
        }
        AddWhatTheDamageMoved(a_file, a_log.value_or(Bytes{}), log, bBestHeedsReserved, best);
    } catch (...) {
        // Out of memory: the best reading so far holds.
    }
    return best;
}

Reading Read(const fs::path& a_file) {
    try {
        const std::optional<std::string> log = LogBesides(a_file);
        const std::optional<std::string> file = FileBesides(a_file, log);
        if (!file)
            return {};
        return Read(*file, log ? std::optional<Bytes>(*log) : std::nullopt);
    } catch (...) {
        return {};
    }
}

std::string Mended(const fs::path& a_file) {
    try {
        const std::optional<std::string> log = LogBesides(a_file);
        std::optional<std::string> file = FileBesides(a_file, log);
        if (!file)
            return {};
        const LogReading reading = log ? ReadLog(*log) : LogReading{};
        // The header's page size may be damaged, and the pages may read best by another.
        std::uint32_t pageSize = Read(*file, log ? std::optional<Bytes>(*log) : std::nullopt).pageSize;
        std::unordered_set<std::uint32_t> toRefuse;
        if (!reading.frames.empty()) {
            const Image read(*file, *log, reading, reading.pageSize, true);
            Reader reader(read);
            reader.Read();
            toRefuse = reader.PagesToRefuse();
        }
        std::string image = std::move(*file);
        if (!reading.frames.empty()) {
            pageSize = reading.pageSize;
            const std::unordered_map<std::uint32_t, Version> fromLog = Versions(reading);
            // Every page up to the size that the last commit gives is in the file or the log, so a larger size is
            // damage, and is not laid out.
            const std::uint64_t filePages = (image.size() + pageSize - 1) / pageSize;
            const std::uint64_t pages = std::min<std::uint64_t>(reading.pageCount, filePages + fromLog.size());
            image.resize(pages * pageSize, '\0');
            for (const auto& [page, version] : fromLog) {
                const std::size_t at = std::size_t{page - 1} * pageSize;
                // A page whose bytes are unknown is made one that SQLite refuses, both as a page of a tree and as a
                // link in a chain of overflow pages, so that it reads no value made of two. The page reader gives
                // what the version before it still holds.
                if (page > pages)
                    continue;
                if (version.bStale)
                    image.replace(at, pageSize, pageSize, '\xFF');
                else if (version.at != Bytes::npos)
                    image.replace(at, pageSize, *log, version.at, pageSize);
            }
            // SQLite reads the last overflow page of a value without a look at its link, so a value that ends in a page
            // laid out as above would read as its bytes: the page of its cell is refused too, and so is a page with an
            // older copy of a row that a newer page holds. The page reader gives their other cells.
            for (const std::uint32_t page : toRefuse) {
                if (page <= pages)
                    image.replace(std::size_t{page - 1} * pageSize, pageSize, pageSize, '\xFF');
            }
        }
        if (image.size() >= kFileHeaderSize && IsPageSize(pageSize)) {
            // The pages are laid out by this size, which the log's sums vouch for where it gives pages. SQLite reads a
            // file from memory only with no log, and the page count from the header only where the counter beside it
            // agrees.
            image[16] = static_cast<char>(pageSize == kLargestPageSize ? 0 : pageSize >> 8);
            image[17] = static_cast<char>(pageSize == kLargestPageSize ? 1 : 0);
            image[18] = image[19] = 1;
            const auto pages = static_cast<std::uint32_t>((image.size() + pageSize - 1) / pageSize);
            for (int byte = 0; byte < 4; ++byte)
                image[28 + byte] = static_cast<char>(pages >> (24 - 8 * byte));
            image.replace(92, 4, image, 24, 4);
        }
        return image;
    } catch (...) {
        return {};
    }
}

bool LogBytesAreDamaged(Bytes a_log) {
    try {
        return ReadLog(a_log).bBeyondSqlite;
    } catch (...) {
        return false;
    }
}

bool LogIsDamaged(const fs::path& a_file) {
    try {
        const std::optional<std::string> log = LogBesides(a_file);
        return log && LogBytesAreDamaged(*log);
    } catch (...) {
        return false;
    }
}

bool FileIsCutBesideItsLog(const fs::path& a_file) {
    try {
        std::error_code error;
        const std::uintmax_t size = fs::file_size(a_file, error);
        const bool bGone = error == std::errc::no_such_file_or_directory;
        if ((error && !bGone) || (!bGone && size >= kLargestPageSize))
            return false;
        const std::optional<std::string> log = LogBesides(a_file);
        if (!log)
            return false;
        const LogReading reading = ReadLog(*log);
        return !reading.frames.empty() && (bGone || size < reading.pageSize);
    } catch (...) {
        return false;
    }
}

}  // namespace SqlitePages
