#include "platform/desktop/SqliteLog.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <set>
#include <string_view>

namespace SqlitePages {
namespace {

constexpr std::size_t kLogHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;
constexpr std::uint32_t kLogMagic = 0x377f0682;  // The low bit says that the log's sums read big-endian words.
constexpr std::uint32_t kLogVersion = 3007000;
constexpr std::uint32_t kUsualPageSize = 4096;

/// The running sum that chains the log's frames, over words of the byte order that the log header names.
class LogSum {
public:
    explicit LogSum(bool a_bigEndian) : m_bigEndian(a_bigEndian) {}

    /// The sum as it is stored at `a_at`.
    static LogSum Stored(bool a_bigEndian, Bytes a_bytes, std::size_t a_at) {
        LogSum sum(a_bigEndian);
        sum.m_first = Big32(a_bytes, a_at);
        sum.m_second = Big32(a_bytes, a_at + 4);
        return sum;
    }

    /// `a_bytes` is a whole number of eight-byte steps, as every part of the log that is summed is.
    void Add(Bytes a_bytes) {
        for (std::size_t at = 0; at + 8 <= a_bytes.size(); at += 8)
            AddWords(Word(a_bytes, at), Word(a_bytes, at + 4));
    }

    void AddWords(std::uint32_t a_first, std::uint32_t a_second) {
        m_first += a_first + m_second;
        m_second += a_second + m_first;
    }

    bool Matches(Bytes a_bytes, std::size_t a_at) const { return *this == Stored(m_bigEndian, a_bytes, a_at); }

    bool operator==(const LogSum& a_other) const { return m_first == a_other.m_first && m_second == a_other.m_second; }

    /// The four bytes at `a_at`, in the order of the sum. Every byte of the log goes through here.
    std::uint32_t Word(Bytes a_bytes, std::size_t a_at) const {
        std::uint32_t word;
        std::memcpy(&word, a_bytes.data() + a_at, 4);
        return m_bigEndian == (std::endian::native == std::endian::big) ? word : __builtin_bswap32(word);
    }

    /// The page number that a frame's stored sum vouches for, were the number the only damage, where one does: each
    /// part of the sum moves by a fixed multiple of the change in the first word, and that change can be solved for.
    /// Damage elsewhere gives a number too, often: a change of a high byte has many low bits zero, which leaves most of
    /// the sum's bits unchanged. So it stands in only for a stored number that cannot be right.
    std::optional<std::uint32_t> PageThatTheSumNames(Bytes a_frame) const {
        LogSum zero = *this, one = *this;
        zero.AddWords(0, Word(a_frame, 4));
        one.AddWords(1, Word(a_frame, 4));
        zero.Add(a_frame.substr(kFrameHeaderSize));
        one.Add(a_frame.substr(kFrameHeaderSize));
        const LogSum stored = Stored(m_bigEndian, a_frame, 16);
        const std::uint32_t step = one.m_first - zero.m_first, change = stored.m_first - zero.m_first;
        if (step % 2 == 0)
            return std::nullopt;
        std::uint32_t inverse = step;  // Each round doubles the bits in which it is the inverse of the step.
        for (int round = 0; round < 5; ++round)
            inverse *= 2 - step * inverse;
        const std::uint32_t word = change * inverse;
        if (zero.m_second + word * (one.m_second - zero.m_second) != stored.m_second)
            return std::nullopt;
        const char bytes[4] = {static_cast<char>(word), static_cast<char>(word >> 8), static_cast<char>(word >> 16),
                               static_cast<char>(word >> 24)};
        return m_bigEndian ? word : Big32(Bytes(bytes, 4), 0);
    }

private:
    bool m_bigEndian;
    std::uint32_t m_first = 0;
    std::uint32_t m_second = 0;
};

/// The salts of a run of the log, which its header and each of its frames carry.
struct Salts {
    std::uint32_t first = 0;  // One more at each restart of the log.
    std::uint32_t second = 0;

    bool operator==(const Salts&) const = default;
    bool IsNone() const { return first == 0 && second == 0; }
    /// Whether these are of a later run than `a_other`: every restart gives both anew, and the first one more.
    bool IsLaterThan(const Salts& a_other) const {
        return first != a_other.first && second != a_other.second &&
               static_cast<std::int32_t>(first - a_other.first) > 0;
    }
};

Salts SaltsAt(Bytes a_bytes, std::size_t a_at) {
    return {Big32(a_bytes, a_at), Big32(a_bytes, a_at + 4)};
}

/// The salts of the current run: the latest that two places carry, the header counted as one, so that the damage of
/// one place, which gives salts of its own, or a lost write, which gives those of an earlier run, decides nothing. A
/// lost write of the first sector gives the header and the first frame of the run before, and the frames after them
/// still carry the current salts. With none carried twice, the first frame's, else the header's.
std::optional<Salts> CurrentSalts(const std::vector<Salts>& a_carried) {
    std::unordered_map<std::uint64_t, std::size_t> places;
    for (const Salts& salts : a_carried)
        ++places[std::uint64_t{salts.first} << 32 | salts.second];
    std::optional<Salts> latest;
    for (const auto& [both, count] : places) {
        const Salts salts{static_cast<std::uint32_t>(both >> 32), static_cast<std::uint32_t>(both)};
        if (count >= 2 && !salts.IsNone() && (!latest || salts.IsLaterThan(*latest)))
            latest = salts;
    }
    if (latest)
        return latest;
    for (std::size_t place : {1, 0}) {
        if (place < a_carried.size() && !a_carried[place].IsNone())
            return a_carried[place];
    }
    return std::nullopt;
}

/// Reads the log as it is laid out, with pages of one size and sums of one byte order.
///
/// Each frame is checked on its own: its sum runs on from the sum stored in the frame before it, or in the header for
/// the first, so damage in one frame leaves the next one whole. Where a stored sum is itself damaged, the sum worked
/// out over the frame before it, from its own start, stands in for it.
///
/// A frame is of the current run where it carries its salts, or where its sum runs on from a frame of the run (its
/// salts are not summed). The run fills the log from its first frame up to the last frame of it: the frames between
/// that are not of it are its own, damaged, whose header tells nothing. Every transaction of the run with a frame of
/// the run after it was synced before that frame was written, so it is read, its damaged frames costing only the
/// page versions that they held; the last is read only where all its frames are whole, as its sync may not have ended.
LogReading ReadFrames(Bytes a_log, std::uint32_t a_pageSize, bool a_bBigEndian) {
    LogReading reading{.pageSize = a_pageSize};
    const Bytes header = a_log.substr(0, kLogHeaderSize);
    LogSum computed(a_bBigEndian);
    computed.Add(header.substr(0, 24));
    const bool bSummed = computed.Matches(header, 24);
    reading.bHeaderWhole = bSummed && (Big32(header, 0) & ~1u) == kLogMagic && (Big32(header, 0) & 1) == a_bBigEndian &&
                           Big32(header, 4) == kLogVersion && PageSizeField(Big32(header, 8)) == a_pageSize;

    struct Seen {
        std::uint32_t page = 0;
        std::uint32_t commit = 0;  // The size of the database after the transaction that it ends; 0 for none.
        std::size_t at = 0;        // Of the frame's header.
        bool bSummed = false;      // Its sum runs on from the one before it.
        bool bAsSqlite = false;    // Its stored sum is also the one worked out over it, as SQLite checks it.
        LogSum seed;               // The sum stored before it.
    };
    std::vector<Seen> seen;
    std::vector<Salts> carried{SaltsAt(header, 16)};
    const std::size_t frameSize = kFrameHeaderSize + a_pageSize;
    LogSum stored = LogSum::Stored(a_bBigEndian, header, 24);
    for (std::size_t at = kLogHeaderSize; at + frameSize <= a_log.size(); at += frameSize) {
        const Bytes frame = a_log.substr(at, frameSize);
        const auto summed = [&](LogSum a_sum) {
            a_sum.Add(frame.substr(0, 8));
            a_sum.Add(frame.substr(kFrameHeaderSize));
            return a_sum;
        };
        LogSum sum = summed(stored);
        bool bWhole = sum.Matches(frame, 16), bFromWorkedOut = false;
        if (!bWhole && !(computed == stored)) {
            const LogSum other = summed(computed);
            bWhole = bFromWorkedOut = other.Matches(frame, 16);
            if (bWhole)
                sum = other;
        }
        const bool bNamesAPage = Big32(frame, 0) != 0;
        seen.push_back({Big32(frame, 0), Big32(frame, 4), at, bWhole && bNamesAPage,
                        bWhole && !bFromWorkedOut && bNamesAPage, stored});
        // A frame whose own stored sum is the damage is whole too: the next one runs on from the sum worked out over
        // it.
        if (bFromWorkedOut && seen.size() >= 2 && seen[seen.size() - 2].page != 0)
            seen[seen.size() - 2].bSummed = true;
        carried.push_back(SaltsAt(frame, 8));
        computed = sum;
        stored = LogSum::Stored(a_bBigEndian, frame, 16);
    }
    const std::optional<Salts> current = CurrentSalts(carried);
    if (!current)
        return reading;

    // The header counts as the place before the first frame.
    std::vector<bool> ours, whole;
    std::size_t runEnd = 0;
    for (std::size_t frame = 0; frame < seen.size(); ++frame) {
        const bool bBeforeIsOurs = frame == 0 ? carried[0] == *current : ours.back();
        ours.push_back(carried[frame + 1] == *current || (seen[frame].bSummed && bBeforeIsOurs));
        whole.push_back(ours.back() && seen[frame].bSummed);
        reading.wholeFrames += whole.back();
        if (ours.back())
            runEnd = frame + 1;
    }
    ours.resize(runEnd);
    std::uint32_t mostPages = 0;
    for (std::size_t frame = 0; frame < runEnd; ++frame) {
        if (whole[frame])
            mostPages = std::max(mostPages, seen[frame].commit);
    }
    // A transaction writes a page once, so a number that a whole frame of the same transaction names is another's.
    std::set<std::pair<std::size_t, std::uint32_t>> writtenWhole;  // By the transaction, counted from 0.
    std::vector<std::size_t> transactionOf;
    for (std::size_t frame = 0, transaction = 0; frame < runEnd; ++frame) {
        transactionOf.push_back(transaction);
        if (whole[frame])
            writtenWhole.emplace(transaction, seen[frame].page);
        transaction += ours[frame] && seen[frame].commit != 0;
    }
    for (std::size_t frame = 0; frame < runEnd; ++frame) {
        Seen& read = seen[frame];
        // The header of a frame that is not of the run names no page of it, and ends none of its transactions.
        if (!ours[frame]) {
            read.page = read.commit = 0;
            continue;
        }
        if (read.bSummed)
            continue;
        // A page beyond every size that a commit gives is a damaged number, and so is one that the transaction wrote
        // whole elsewhere: where the sum names a page in its place, the frame is whole but for it. Where the sum names
        // another page than a number that may be right, either may be the damage: a change elsewhere often gives a
        // number too, as a change of a high byte leaves most of the sum's bits unchanged. The page is then unknown.
        const auto named = read.seed.PageThatTheSumNames(a_log.substr(read.at, frameSize));
        const bool bNamed = named && *named != 0 && *named <= mostPages;
        if (read.page == 0 || read.page > mostPages ||
            (bNamed && writtenWhole.contains({transactionOf[frame], read.page}))) {
            read.page = bNamed ? *named : 0;
            read.bSummed = whole[frame] = bNamed;
            reading.wholeFrames += bNamed;
        } else if (bNamed && *named != read.page) {
            read.page = 0;
        }
    }

    // SQLite reads up to the last commit before the first frame that is not whole or does not carry the header's
    // salts, and nothing where the header is not whole.
    std::size_t sqliteEnd = 0;
    for (std::size_t frame = 0;
         reading.bHeaderWhole && frame < seen.size() && seen[frame].bAsSqlite && carried[frame + 1] == carried[0];
         ++frame) {
        if (seen[frame].commit != 0)
            sqliteEnd = frame + 1;
    }
    // Only a frame of the run that names a size ends a transaction: the last frame of one does, and a frame torn by a
    // power cut has either its own header, which names none, or an earlier run's, which is not of the run.
    std::size_t lastCommit = 0, endOfTheLast = 0;  // Counted in frames up to the end of each.
    for (std::size_t frame = 0; frame < runEnd; ++frame) {
        if (seen[frame].commit != 0) {
            lastCommit = endOfTheLast;
            endOfTheLast = frame + 1;
        }
    }
    std::size_t end = endOfTheLast;
    if (end == runEnd &&
        !std::all_of(whole.begin() + static_cast<std::ptrdiff_t>(lastCommit),
                     whole.begin() + static_cast<std::ptrdiff_t>(end), [](bool a_whole) { return a_whole; }))
        end = lastCommit;
    // SQLite misses a save where a whole frame that is read here lies beyond its end, and reads frames of another run
    // where the header is not the current run's.
    reading.bBeyondSqlite =
        std::any_of(whole.begin() + static_cast<std::ptrdiff_t>(std::min(sqliteEnd, end)),
                    whole.begin() + static_cast<std::ptrdiff_t>(end), [](bool a_whole) { return a_whole; }) ||
        (sqliteEnd > 0 && carried[0] != *current);
    if (end == 0)
        return reading;
    // The size after the last transaction read. Where its commit frame is damaged, the size that it names may be the
    // damage: a transaction that grows the database writes the pages that it adds, so the size is at most the one
    // that the whole commit before it names or the last page that a whole frame since gives.
    reading.pageCount = seen[end - 1].commit;
    if (!whole[end - 1]) {
        std::uint32_t most = 0;
        for (std::size_t frame = end - 1; frame-- > 0;) {
            if (whole[frame] && seen[frame].commit != 0) {
                reading.pageCount = std::min(reading.pageCount, std::max(most, seen[frame].commit));
                break;
            }
            if (whole[frame])
                most = std::max(most, seen[frame].page);
        }
    }
    std::size_t start = 0;
    for (std::size_t frame = 0; frame < end; ++frame) {
        reading.frames.push_back(
            {seen[frame].page, seen[frame].at + kFrameHeaderSize, whole[frame], seen[frame].commit});
        if (seen[frame].page == 0 && (reading.blindFrom.empty() || reading.blindFrom.back() != start + 1))
            reading.blindFrom.push_back(start + 1);
        if (seen[frame].commit != 0)
            start = frame + 1;
    }
    return reading;
}

}  // namespace

std::unordered_map<std::uint32_t, Version> Versions(const LogReading& a_reading) {
    std::unordered_map<std::uint32_t, Version> versions;
    for (std::size_t frame = 0; frame < a_reading.frames.size(); ++frame) {
        const Frame& read = a_reading.frames[frame];
        if (read.page == 0)  // A damaged number, which names no page.
            continue;
        if (read.bWhole)
            versions[read.page] = {.at = read.at, .number = frame + 1};
        else
            versions[read.page].bStale = true;
    }
    return versions;
}

std::optional<std::pair<LogReading, std::unordered_set<std::uint32_t>>> BeforeTheDamage(const LogReading& a_reading) {
    std::size_t end = 0;
    while (end < a_reading.frames.size() && a_reading.frames[end].bWhole)
        ++end;
    if (end == a_reading.frames.size())
        return std::nullopt;
    while (end > 0 && a_reading.frames[end - 1].commit == 0)
        --end;
    LogReading before = a_reading;
    before.frames.resize(end);
    before.pageCount = end > 0 ? a_reading.frames[end - 1].commit : 0;
    // Up to the end of the last transaction with a damaged frame, where a whole frame ends it: the size that a damaged
    // one names may be the damage. A whole transaction after it rewrote its pages from what the damaged ones left,
    // which it read whole, so the newest reading holds their rows.
    std::size_t last = a_reading.frames.size();
    while (a_reading.frames[last - 1].bWhole)
        --last;
    while (last < a_reading.frames.size() &&
           !(a_reading.frames[last - 1].bWhole && a_reading.frames[last - 1].commit != 0))
        ++last;
    std::unordered_set<std::uint32_t> written;
    for (std::size_t frame = end; frame < last; ++frame)
        written.insert(a_reading.frames[frame].page);
    return std::pair{std::move(before), std::move(written)};
}

LogReading ReadLog(Bytes a_log) {
    if (a_log.size() < kLogHeaderSize)
        return {};
    const std::uint32_t magic = Big32(a_log, 0);
    const std::uint32_t stated = PageSizeField(Big32(a_log, 8));
    const std::uint32_t firstSize = IsPageSize(stated) ? stated : kUsualPageSize;
    const bool bFirstOrder = (magic & ~1u) == kLogMagic && (magic & 1);
    LogReading best = ReadFrames(a_log, firstSize, bFirstOrder);
    if (best.bHeaderWhole && best.wholeFrames > 0)
        return best;
    for (const bool bBigEndian : {false, true}) {
        for (std::uint32_t size = kLeastPageSize; size <= kLargestPageSize; size *= 2) {
            if (size == firstSize && bBigEndian == bFirstOrder)
                continue;
            LogReading reading = ReadFrames(a_log, size, bBigEndian);
            if (reading.wholeFrames > best.wholeFrames)
                best = std::move(reading);
        }
    }
    return best;
}

}  // namespace SqlitePages
