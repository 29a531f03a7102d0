#include "platform/desktop/SqlitePages.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/Files.h"

namespace fs = std::filesystem;

namespace SqlitePages {
namespace {

using Bytes = std::string_view;

constexpr std::size_t kFileHeaderSize = 100;
constexpr std::size_t kLogHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;
constexpr std::uint32_t kLogMagic = 0x377f0682;  // The low bit says that the log's sums read big-endian words.
constexpr std::uint32_t kLogVersion = 3007000;
constexpr std::uint32_t kUsualPageSize = 4096;
constexpr std::uint32_t kLeastUsableSize = 480;

constexpr std::uint8_t kIndexInterior = 2;
constexpr std::uint8_t kIndexLeaf = 10;
constexpr std::uint8_t kTableLeaf = 13;

/// At most `a_length` bytes from `a_at`, fewer where the bytes end: never beyond them.
Bytes Slice(Bytes a_bytes, std::size_t a_at, std::size_t a_length = Bytes::npos) {
    return a_at >= a_bytes.size() ? Bytes{} : a_bytes.substr(a_at, a_length);
}

std::uint64_t BigEndian(Bytes a_bytes, std::size_t a_at, std::size_t a_width) {
    std::uint64_t value = 0;
    for (std::size_t byte = 0; byte < a_width; ++byte)
        value = value << 8 | static_cast<std::uint8_t>(a_bytes[a_at + byte]);
    return value;
}

/// The caller has made sure that the bytes are there.
std::uint32_t Big32(Bytes a_bytes, std::size_t a_at) {
    return static_cast<std::uint32_t>(BigEndian(a_bytes, a_at, 4));
}

std::uint16_t Big16(Bytes a_bytes, std::size_t a_at) {
    return static_cast<std::uint16_t>(BigEndian(a_bytes, a_at, 2));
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

bool IsPageSize(std::uint32_t a_size) {
    return a_size >= 512 && a_size <= 65536 && (a_size & (a_size - 1)) == 0;
}

/// The page size that a file header or a log header gives, where 1 stands for the largest.
std::uint32_t PageSizeField(std::uint32_t a_field) {
    return a_field == 1 ? 65536 : a_field;
}

/// The running sum that chains the log's frames, over words of the byte order that the log header names.
class LogSum {
public:
    explicit LogSum(bool a_bigEndian) : m_bigEndian(a_bigEndian) {}

    /// `a_bytes` is a whole number of eight-byte steps, as every part of the log that is summed is.
    void Add(Bytes a_bytes) {
        for (std::size_t at = 0; at + 8 <= a_bytes.size(); at += 8) {
            m_first += Word(a_bytes, at) + m_second;
            m_second += Word(a_bytes, at + 4) + m_first;
        }
    }

    bool Matches(Bytes a_bytes, std::size_t a_at) const {
        return Big32(a_bytes, a_at) == m_first && Big32(a_bytes, a_at + 4) == m_second;
    }

private:
    std::uint32_t Word(Bytes a_bytes, std::size_t a_at) const {
        if (m_bigEndian)
            return Big32(a_bytes, a_at);
        std::uint32_t word = 0;
        for (int byte = 3; byte >= 0; --byte)
            word = word << 8 | static_cast<std::uint8_t>(a_bytes[a_at + byte]);
        return word;
    }

    bool m_bigEndian;
    std::uint32_t m_first = 0;
    std::uint32_t m_second = 0;
};

/// One column of a record.
struct Field {
    enum class Kind { null, integer, real, text, blob } kind = Kind::null;
    std::int64_t integer = 0;
    double real = 0;
    Bytes bytes;
};

/// A record of exactly two columns, whose header and body account for every byte of the payload.
std::optional<std::pair<Field, Field>> TwoFields(Bytes a_payload) {
    std::size_t at = 0;
    const auto headerSize = Varint(a_payload, at);
    if (!headerSize || *headerSize < at || *headerSize > a_payload.size())
        return std::nullopt;
    const Bytes header = a_payload.substr(0, *headerSize);
    std::uint64_t types[2]{};
    int columns = 0;
    while (at < header.size()) {
        const auto type = Varint(header, at);
        if (!type || columns == 2)
            return std::nullopt;
        types[columns++] = *type;
    }
    if (columns != 2)
        return std::nullopt;

    Field fields[2];
    std::size_t body = header.size();
    for (int column = 0; column < 2; ++column) {
        Field& field = fields[column];
        const std::uint64_t type = types[column];
        constexpr std::size_t kIntegerWidths[] = {0, 1, 2, 3, 4, 6, 8};
        std::size_t width = 0;
        if (type >= 1 && type <= 7)
            width = type == 7 ? 8 : kIntegerWidths[type];
        else if (type >= 12)
            width = (type - 12) / 2;
        else if (type == 10 || type == 11)
            return std::nullopt;
        if (width > a_payload.size() - body)
            return std::nullopt;
        const Bytes value = a_payload.substr(body, width);
        body += width;

        if (type == 0) {
            field.kind = Field::Kind::null;
        } else if (type <= 6) {
            // Sign-extended from its top byte.
            const std::uint64_t raw = BigEndian(value, 0, width);
            const int unused = 64 - 8 * static_cast<int>(width);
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

/// The database as SQLite would read it: the pages of the file, with those of the log's committed frames in their
/// place.
class Image {
public:
    /// Without `a_bHeedReserved`, the pages are read whole whatever the header says is reserved at their ends.
    Image(std::string a_file, std::optional<std::string> a_log, bool a_bHeedReserved) : m_file(std::move(a_file)) {
        const Bytes header = Slice(m_file, 0, kFileHeaderSize);
        if (header.size() >= 18)
            m_pageSize = PageSizeField(Big16(header, 16));
        const bool bPageSizeKnown = IsPageSize(m_pageSize);
        if (!bPageSizeKnown)
            m_pageSize = kUsualPageSize;
        m_usableSize = m_pageSize;

        m_pageCount = static_cast<std::uint32_t>((m_file.size() + m_pageSize - 1) / m_pageSize);
        // The size that the header states holds only while the counter beside it agrees that it was written with it.
        if (header.size() == kFileHeaderSize && Big32(header, 24) == Big32(header, 92) && Big32(header, 28) != 0)
            m_pageCount = std::min(m_pageCount, Big32(header, 28));

        if (a_log)
            ApplyLog(std::move(*a_log), bPageSizeKnown);

        const Bytes first = Page(1);
        if (a_bHeedReserved && first.size() >= kFileHeaderSize) {
            const std::uint32_t reserved = static_cast<std::uint8_t>(first[20]);
            if (m_pageSize - reserved >= kLeastUsableSize)
                m_usableSize = m_pageSize - reserved;
        }
        ReadFreeList();
    }

    std::uint32_t PageCount() const { return m_pageCount; }
    std::uint32_t UsableSize() const { return m_usableSize; }
    bool HasReserved() const { return m_usableSize != m_pageSize; }
    bool IsFree(std::uint32_t a_page) const { return m_free.contains(a_page); }

    /// The bytes of a page that are there, up to its usable size: fewer where the file was cut inside it, none beyond.
    Bytes Page(std::uint32_t a_page) const {
        if (a_page == 0 || a_page > m_pageCount)
            return {};
        if (const auto frame = m_fromLog.find(a_page); frame != m_fromLog.end())
            return Slice(m_log, frame->second, m_usableSize);
        return Slice(m_file, std::size_t{a_page - 1} * m_pageSize, m_usableSize);
    }

private:
    /// A log whose header does not read is not applied, nor are the frames from the first whose salts or sum fail.
    void ApplyLog(std::string a_log, bool a_bPageSizeKnown) {
        m_log = std::move(a_log);
        const Bytes log = m_log;
        if (log.size() < kLogHeaderSize || (Big32(log, 0) & ~1u) != kLogMagic || Big32(log, 4) != kLogVersion)
            return;
        const std::uint32_t pageSize = PageSizeField(Big32(log, 8));
        if (!IsPageSize(pageSize) || (a_bPageSizeKnown && pageSize != m_pageSize))
            return;
        LogSum sum(Big32(log, 0) & 1);
        sum.Add(log.substr(0, 24));
        if (!sum.Matches(log, 24))
            return;

        std::vector<std::pair<std::uint32_t, std::size_t>> frames;
        std::size_t committed = 0;
        std::uint32_t committedPages = 0;
        for (std::size_t at = kLogHeaderSize; at + kFrameHeaderSize + pageSize <= log.size();
             at += kFrameHeaderSize + pageSize) {
            const Bytes frame = log.substr(at, kFrameHeaderSize + pageSize);
            if (Big32(frame, 0) == 0 || Big32(frame, 8) != Big32(log, 16) || Big32(frame, 12) != Big32(log, 20))
                break;
            sum.Add(frame.substr(0, 8));
            sum.Add(frame.substr(kFrameHeaderSize));
            if (!sum.Matches(frame, 16))
                break;
            frames.emplace_back(Big32(frame, 0), at + kFrameHeaderSize);
            if (Big32(frame, 4) != 0) {
                committed = frames.size();
                committedPages = Big32(frame, 4);
            }
        }
        if (committed == 0)
            return;

        m_pageSize = pageSize;
        m_usableSize = pageSize;
        m_pageCount = committedPages;
        for (std::size_t frame = 0; frame < committed; ++frame)
            m_fromLog[frames[frame].first] = frames[frame].second;
    }

    /// Trunk pages, each naming the next and a list of free leaves, as far as the list reads and no further than the
    /// count that the header gives.
    void ReadFreeList() {
        const Bytes first = Page(1);
        if (first.size() < kFileHeaderSize)
            return;
        const std::uint32_t listed = Big32(first, 36);
        const std::uint32_t mostLeaves = m_usableSize / 4 - 2;
        for (std::uint32_t trunk = Big32(first, 32); trunk > 1 && trunk <= m_pageCount && m_free.size() < listed;) {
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

    std::string m_file;
    std::string m_log;
    std::uint32_t m_pageSize = 0;
    std::uint32_t m_usableSize = 0;
    std::uint32_t m_pageCount = 0;
    std::unordered_map<std::uint32_t, std::size_t> m_fromLog;
    std::unordered_set<std::uint32_t> m_free;
};

/// Reads the cells of every page in turn into one reading.
class Reader {
public:
    explicit Reader(const Image& a_image) : m_image(a_image), m_usable(a_image.UsableSize()) {}

    Reading Read() {
        for (std::uint32_t page = 1; page <= m_image.PageCount(); ++page) {
            if (!m_image.IsFree(page))
                ReadPage(page, m_image.Page(page));
        }
        return std::move(m_reading);
    }

private:
    void ReadPage(std::uint32_t a_number, Bytes a_page) {
        const std::size_t start = a_number == 1 ? kFileHeaderSize : 0;
        if (a_page.size() < start + 8)
            return;
        const auto type = static_cast<std::uint8_t>(a_page[start]);
        if (type != kTableLeaf && type != kIndexLeaf && type != kIndexInterior)
            return;
        const std::size_t pointers = start + (type == kIndexInterior ? 12 : 8);
        const std::uint16_t cells = Big16(a_page, start + 3);
        for (std::size_t cell = 0; cell < cells; ++cell) {
            const std::size_t pointer = pointers + 2 * cell;
            if (pointer + 2 > a_page.size())
                return;
            const std::size_t at = Big16(a_page, pointer);
            if (at < pointer + 2 || at >= a_page.size())
                continue;
            if (type == kTableLeaf)
                ReadTableCell(a_page, at);
            else
                ReadIndexCell(a_page, type == kIndexInterior ? at + 4 : at);
        }
    }

    void ReadTableCell(Bytes a_page, std::size_t a_at) {
        const auto size = Varint(a_page, a_at);
        const auto rowid = Varint(a_page, a_at);
        if (!size || !rowid)
            return;
        const auto payload = Payload(a_page, a_at, *size, m_usable - 35);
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
    }

    void ReadIndexCell(Bytes a_page, std::size_t a_at) {
        const auto size = Varint(a_page, a_at);
        if (!size)
            return;
        const auto payload = Payload(a_page, a_at, *size, (m_usable - 12) * 64 / 255 - 23);
        const auto fields = payload ? TwoFields(*payload) : std::nullopt;
        if (!fields || fields->first.kind != Field::Kind::text || fields->second.kind != Field::Kind::integer)
            return;
        m_reading.index.push_back({.key = std::string(fields->first.bytes), .rowid = fields->second.integer});
    }

    /// The whole payload of a cell whose local part starts at `a_at`: what the page holds of it, then its overflow
    /// pages. None when any of it is missing.
    std::optional<std::string> Payload(Bytes a_page, std::size_t a_at, std::uint64_t a_size,
                                       std::size_t a_mostLocal) const {
        const std::size_t perOverflow = m_usable - 4;
        std::size_t local = a_size;
        if (a_size > a_mostLocal) {
            // How much of a payload too large for the page stays on it: the rest fills its overflow pages exactly.
            const std::size_t least = (m_usable - 12) * 32 / 255 - 23;
            const std::size_t share = least + (a_size - least) % perOverflow;
            local = share <= a_mostLocal ? share : least;
            if (a_size - local > std::uint64_t{m_image.PageCount()} * perOverflow)
                return std::nullopt;
        }
        const bool bOverflows = local < a_size;
        if (a_at + local + (bOverflows ? 4 : 0) > a_page.size())
            return std::nullopt;

        std::string payload(a_page.substr(a_at, local));
        if (!bOverflows)
            return payload;
        payload.reserve(a_size);
        std::unordered_set<std::uint32_t> seen;
        for (std::uint32_t next = Big32(a_page, a_at + local); payload.size() < a_size;) {
            const Bytes page = m_image.Page(next);
            const std::size_t take = std::min<std::uint64_t>(a_size - payload.size(), perOverflow);
            if (page.size() < 4 + take || m_image.IsFree(next) || !seen.insert(next).second)
                return std::nullopt;
            payload += page.substr(4, take);
            next = Big32(page, 0);
        }
        return payload;
    }

    const Image& m_image;
    const std::size_t m_usable;
    Reading m_reading;
};

}  // namespace

Reading Read(const fs::path& a_file) {
    std::optional<std::string> file = ReadFile(a_file);
    if (!file)
        return {};
    fs::path logFile = a_file;
    logFile += "-wal";
    const std::optional<std::string> log = ReadFile(logFile);
    const Image image(*file, log, true);
    Reading reading = Reader(image).Read();
    if (!image.HasReserved())
        return reading;
    // The files that the store writes reserve nothing, so this may be a damaged header: whichever reading finds more
    // whole cells holds, as damage never makes cells whole.
    Reading whole = Reader(Image(std::move(*file), log, false)).Read();
    const auto cells = [](const Reading& a_reading) { return a_reading.rows.size() + a_reading.index.size(); };
    return cells(whole) > cells(reading) ? whole : reading;
}

}  // namespace SqlitePages
