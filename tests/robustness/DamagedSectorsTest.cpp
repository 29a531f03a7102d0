// The store is started on a save and its log, as a kill leaves them, with one 512-byte sector damaged as a disk
// damages them: each sector of the file and of the log zeroed, with one bit flipped (and one in each field of a header
// that it holds), and put back as it was at each earlier moment of the same run, as a write that never reached the
// disk leaves it. The run is several saves, large and small, a checkpoint, a restart of the log with frames of its
// first run left beyond the new ones, and more saves. TAMBERQUILL_SECTORS=all runs every case; a number runs that
// many of them, drawn at random.
//
// What each case must keep is worked out from the run as the test recorded it, never from a reading of the damaged
// bytes, by this model of them:
// - A state is the file after the first run's clean close, or after a save. From the checkpoint on, a state's pages are
//   the file's with the frames of the log's current run up to its save laid over them.
// - A frame of the current run is checked when its size after commit and its page are as written, the sum that it
//   chains on from is known (stored as written before it, in the header or the frame before; or worked out from the
//   header's first 24 bytes, or from the frame before where that is whole and its own is known), its own stored sum is
//   as written or the next frame, whole with its stored sum, checks it, and its page number is as written. Salts are
//   not summed and prove nothing. Nor does a sum that would come out as stored for another page number: damage
//   elsewhere in a frame can make it name a plausible page as well. So a frame whose number is changed may have been a
//   version of any page: no older version of any page counts once it is written.
// - The store syncs the log at each commit before the next save writes to it, so a checked frame of a later save proves
//   that an earlier save was whole once, and a frame of it that is not checked costs only that page's version. A save
//   that no later checked frame vouches for may have been torn, and counts only with all of its frames checked.
// - A page of the file counts where all its bytes are as written. Frames of the log's first run count for nothing: the
//   checkpoint put their newest versions into the file, and the rest are older or overwritten.
// - A key's value at a state is proven where its leaf and its overflow pages, in that state's versions, count. The key
//   must then hold its value of some state from the newest that proves it on. Where none does, any value of the run may
//   stand, or none; and where a page of the file is the cause, any value at all, as nothing in the file shows a value
//   changed.

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <fmt/ranges.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "platform/Files.h"
#include "platform/desktop/SqlitePreferenceStore.h"
#include "tests/robustness/Dice.h"
#include "tests/robustness/Rules.h"
#include "tests/robustness/StoredFiles.h"
#include "tests/support/RecordedLog.h"
#include "tests/support/TempFolder.h"

using namespace testing;
namespace fs = std::filesystem;

namespace {

constexpr size_t kSector = 512, kLogHeaderSize = 32, kFrameHeaderSize = 24;

/// The store's own connection, as the last one opened while it starts, so that the run can checkpoint through it.
sqlite3* s_opened = nullptr;

int NoteOpened(sqlite3* a_connection, char**, const sqlite3_api_routines*) {
    s_opened = a_connection;
    return SQLITE_OK;
}

std::uint64_t Varint(std::string_view a_bytes, size_t& a_at) {
    std::uint64_t value = 0;
    for (int byte = 0; byte < 9; ++byte) {
        const auto next = static_cast<unsigned char>(a_bytes[a_at++]);
        if (byte == 8)
            return value << 8 | next;
        value = value << 7 | (next & 0x7F);
        if (next < 0x80)
            break;
    }
    return value;
}

unsigned Big16(std::string_view a_bytes, size_t a_at) {
    return static_cast<unsigned char>(a_bytes[a_at]) << 8 | static_cast<unsigned char>(a_bytes[a_at + 1]);
}

/// Where a key's cell is in a healthy state, and what it holds.
struct Cell {
    PreferenceValue value;
    /// Its leaf first, then the overflow pages of its value.
    std::vector<std::uint32_t> pages;
};

/// The cells of the table whose tree starts at that page, in a healthy image of the database, which is trusted.
std::map<std::string, Cell, std::less<>> CellsOf(std::string_view a_image, size_t a_pageSize, std::uint32_t a_root) {
    std::map<std::string, Cell, std::less<>> cells;
    const auto page = [&](std::uint32_t a_number) { return a_image.substr((a_number - 1) * a_pageSize, a_pageSize); };
    const std::function<void(std::uint32_t)> walk = [&](std::uint32_t a_number) {
        const std::string_view bytes = page(a_number);
        const size_t header = a_number == 1 ? 100 : 0;
        const unsigned count = Big16(bytes, header + 3);
        if (bytes[header] == 5) {
            for (unsigned cell = 0; cell < count; ++cell)
                walk(Big32(bytes, Big16(bytes, header + 12 + 2 * cell)));
            walk(Big32(bytes, header + 8));
            return;
        }
        Require(bytes[header] == 13, "The table's tree leads to a page that is not of it");
        for (unsigned cell = 0; cell < count; ++cell) {
            size_t at = Big16(bytes, header + 8 + 2 * cell);
            const std::uint64_t size = Varint(bytes, at);
            Varint(bytes, at);  // The rowid.
            const size_t most = a_pageSize - 35, least = (a_pageSize - 12) * 32 / 255 - 23;
            const size_t spread = least + (size - least) % (a_pageSize - 4);
            const size_t local = size <= most ? size : spread <= most ? spread : least;
            std::string payload(bytes.substr(at, local));
            std::vector<std::uint32_t> pages{a_number};
            for (std::uint32_t next = local < size ? Big32(bytes, at + local) : 0; payload.size() < size;) {
                pages.push_back(next);
                const std::string_view overflow = page(next);
                payload += overflow.substr(4, std::min(a_pageSize - 4, size - payload.size()));
                next = Big32(overflow, 0);
            }
            size_t field = 0;
            const std::uint64_t headerSize = Varint(payload, field);
            const std::uint64_t keyType = Varint(payload, field), valueType = Varint(payload, field);
            const std::string key = payload.substr(headerSize, (keyType - 13) / 2);
            const size_t body = headerSize + key.size();
            PreferenceValue value;
            if (valueType >= 13) {
                value = payload.substr(body, (valueType - 13) / 2);
            } else if (valueType == 7) {
                std::uint64_t bits = 0;
                for (size_t byte = 0; byte < 8; ++byte)
                    bits = bits << 8 | static_cast<unsigned char>(payload[body + byte]);
                value = std::bit_cast<double>(bits);
            } else if (valueType == 8 || valueType == 9) {
                value = int64_t{valueType == 9};
            } else {
                constexpr size_t kWidths[] = {0, 1, 2, 3, 4, 6, 8};
                std::int64_t integer = static_cast<signed char>(payload[body]);
                for (size_t byte = 1; byte < kWidths[valueType]; ++byte)
                    integer = integer * 256 + static_cast<unsigned char>(payload[body + byte]);
                value = integer;
            }
            cells[key] = {std::move(value), std::move(pages)};
        }
    };
    walk(a_root);
    return cells;
}

/// A run of the store as the game makes one, recorded as it is made.
struct Run {
    /// Saves 1 to kCheckpointed go into the log's first run; the checkpoint then puts them into the file, and the
    /// saves after it restart the log.
    static constexpr int kCheckpointed = 4, kSaves = 8;

    Run();

    struct Frame {
        size_t at;
        int save;
        std::uint32_t page;
    };
    struct Moment {
        std::string name, file, log;
    };

    /// The values at each state: the file after its clean close, then after each save.
    std::vector<PreferenceValues> states;
    /// Every moment of the run, the last as a kill leaves it.
    std::vector<Moment> moments;
    std::string file, log;
    size_t pageSize = 0, frameSize = 0;
    /// The frames of the log's current run, and beyond them the first run's, which count for nothing.
    std::vector<Frame> frames;
    std::vector<size_t> staleFrames;
    /// From the checkpoint on, each state's count of frames, and where each key's cell is.
    std::map<int, size_t> framesAt;
    std::map<int, std::map<std::string, Cell, std::less<>>> cellsAt;
};

Run::Run() {
    PreferenceValues values;
    for (int row = 0; row < 400; ++row) {
        const std::string key = fmt::format("row {:03}", row);
        if (row % 10 == 3)
            values[key] = int64_t{row * 7919};
        else if (row % 10 == 7)
            values[key] = row / 3.0;
        else
            values[key] = fmt::format("{:>{}}", fmt::format("value {}", row), 12 + row * 37 % 90);
    }
    // Values that overflow onto pages of their own.
    for (const size_t size : {5000, 7000, 9500})
        values[fmt::format("story of {}", size)] = std::string(size, static_cast<char>('a' + size % 26));
    states.push_back(values);

    const TempFolder folder;
    const fs::path path = folder / "preferences.db";
    WriteEveryRow(path, values);
    const auto note = [&](std::string a_name) {
        moments.push_back({std::move(a_name), ReadFile(path).value(), ReadFile(path.string() + "-wal").value_or("")});
    };
    note("after the first run");

    // Large saves replace many rows, which moves their cells onto new pages; the small ones replace one or two. The
    // stories are 400 to 402.
    const auto isChanged = [](int a_save, int a_row) {
        switch (a_save) {
            case 1:
                return a_row % 3 == 0;
            case 2:
                return a_row % 3 == 1 || a_row == 401;
            case 3:
                return a_row == 17;
            case 4:
                return a_row % 2 == 0 || a_row == 402;
            case 5:
                return a_row % 7 == 2 || a_row == 400;
            case 6:
                return a_row == 150;
            case 7:
                return a_row == 260 || a_row == 402;
            default:
                return a_row % 20 == 5;
        }
    };
    std::vector<std::string> keys;
    for (int row = 0; row < 400; ++row)
        keys.push_back(fmt::format("row {:03}", row));
    for (const auto& [key, value] : values) {
        if (key.starts_with("story"))
            keys.push_back(key);
    }
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&NoteOpened));
    SqlitePreferenceStore store(path);
    store.Load();
    sqlite3* const connection = s_opened;
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&NoteOpened));
    Require(connection != nullptr, "The store's connection was not seen");
    for (int save = 1; save <= kSaves; ++save) {
        PreferenceKeys changed;
        for (size_t row = 0; row < keys.size(); ++row) {
            if (isChanged(save, static_cast<int>(row))) {
                values[keys[row]] = Changed(values[keys[row]], save);
                changed.insert(keys[row]);
            }
        }
        const std::string added = fmt::format("added by save {}", save);
        values[added] = fmt::format("a row that save {} added", save);
        changed.insert(added);
        store.Write(values, changed);
        states.push_back(values);
        note(fmt::format("after save {}", save));
        if (save == kCheckpointed) {
            int inLog = -1, moved = -1;
            Require(
                sqlite3_wal_checkpoint_v2(connection, "main", SQLITE_CHECKPOINT_PASSIVE, &inLog, &moved) == SQLITE_OK &&
                    inLog == moved && inLog > 0,
                "The checkpoint did not move the whole log into the file");
            note("after the checkpoint");
        }
    }
    file = moments.back().file;
    log = moments.back().log;

    pageSize = Big16(file, 16) == 1 ? 65536 : Big16(file, 16);
    frameSize = kFrameHeaderSize + pageSize;
    const std::string_view salts = std::string_view(log).substr(16, 8);
    const auto frameCount = [&](std::string_view a_log) {
        size_t count = 0;
        while (kLogHeaderSize + (count + 1) * frameSize <= a_log.size() &&
               a_log.substr(kLogHeaderSize + count * frameSize + 8, 8) == a_log.substr(16, 8))
            ++count;
        return count;
    };
    const auto momentOf = [&](const std::string& a_name) -> const Moment& {
        return *std::ranges::find(moments, a_name, &Moment::name);
    };
    framesAt[kCheckpointed] = 0;
    for (int save = kCheckpointed + 1; save <= kSaves; ++save) {
        const std::string& then = momentOf(fmt::format("after save {}", save)).log;
        Require(then.substr(16, 8) == salts, "A save after the restart of the log wrote with other salts");
        framesAt[save] = frameCount(then);
        for (size_t frame = framesAt[save - 1]; frame < framesAt[save]; ++frame) {
            const size_t at = kLogHeaderSize + frame * frameSize;
            frames.push_back({at, save, Big32(log, at)});
        }
        Require(framesAt[save] > framesAt[save - 1] && Big32(log, frames.back().at + 4) != 0,
                "A save is not one transaction of the log");
    }
    Require(momentOf(fmt::format("after save {}", kCheckpointed)).log.substr(16, 8) != salts,
            "The log did not restart after the checkpoint");
    for (size_t at = kLogHeaderSize + frames.size() * frameSize; at + frameSize <= log.size(); at += frameSize)
        staleFrames.push_back(at);
    Require(!staleFrames.empty(), "No frame of the log's first run is left beyond the new ones");
    Require(file == momentOf("after the checkpoint").file, "A save after the checkpoint wrote the file");

    const std::uint32_t root =
        std::stoul(Sqlite(path).Texts("SELECT rootpage FROM sqlite_schema WHERE name = 'preferences'").at(0));
    for (const auto& [save, count] : framesAt) {
        std::string image = file;
        size_t pages = file.size() / pageSize;
        for (size_t frame = 0; frame < count; ++frame) {
            const size_t at = frames[frame].at;
            image.resize(std::max(image.size(), frames[frame].page * pageSize));
            image.replace((frames[frame].page - 1) * pageSize, pageSize, log, at + kFrameHeaderSize, pageSize);
            if (const std::uint32_t after = Big32(log, at + 4))
                pages = after;
        }
        image.resize(pages * pageSize);
        cellsAt[save] = CellsOf(image, pageSize, root);
        PreferenceValues read;
        for (const auto& [key, cell] : cellsAt[save])
            read[key] = cell.value;
        Require(read == states[save], fmt::format("The pages of state {} do not read as its values", save));
    }
}

/// Where a value that no state gave differs from the one that it should have been, and how.
std::string Shown(const PreferenceValue& a_value, const std::optional<PreferenceValue>& a_promised) {
    const auto* text = std::get_if<std::string>(&a_value);
    const auto* promised = a_promised ? std::get_if<std::string>(&*a_promised) : nullptr;
    if (!text || !promised)
        return std::visit([](auto a_held) { return fmt::format("{}", a_held); }, a_value);
    const size_t at = static_cast<size_t>(std::ranges::mismatch(*text, *promised).in1 - text->begin());
    std::string shown;
    for (const char character : text->substr(at, 16)) {
        const auto byte = static_cast<unsigned char>(character);
        shown += std::isprint(byte) ? fmt::format("{}", character) : fmt::format("\\x{:02x}", byte);
    }
    return fmt::format("{} bytes, which differ from the proven ones at byte {}: \"{}\"", text->size(), at, shown);
}

/// What a case must keep of each key: its value at a state from `from` on, or, with none, that of any state or none.
struct Promise {
    struct Key {
        std::optional<int> from;
        bool bAnyValue = false;
    };
    std::map<std::string, Key, std::less<>> keys;
};

struct Case {
    std::string name;
    /// The region and the damage, by which the failures are counted.
    std::string kind;
    bool bInLog;
    /// What the sector holds in place of its healthy bytes, from there.
    size_t at;
    std::string sector;
};

class Sweep {
public:
    Sweep() {
        for (const auto& [state, cells] : m_run.cellsAt) {
            for (const auto& [key, cell] : cells) {
                for (const std::uint32_t page : cell.pages)
                    m_dataPages.insert(page);
            }
        }
    }

    std::vector<Case> Cases() const {
        std::vector<Case> cases{{"no damage", "none", true, 0, m_run.log.substr(0, kSector)}};
        Dice dice(29);
        for (const bool bInLog : {true, false}) {
            const std::string& healthy = bInLog ? m_run.log : m_run.file;
            for (size_t sector = 0; sector * kSector < healthy.size(); ++sector) {
                const size_t at = sector * kSector, size = std::min(kSector, healthy.size() - at);
                const std::string where =
                    fmt::format("{} sector {} ({})", bInLog ? "log" : "file", sector, Region(bInLog, at, size));
                const auto add = [&](std::string a_damage, std::string a_sector) {
                    if (healthy.compare(at, size, a_sector) != 0) {
                        cases.push_back({fmt::format("{} {}", where, a_damage),
                                         fmt::format("{}, {}", RegionKind(bInLog, at, size), a_damage.substr(0, 4)),
                                         bInLog, at, std::move(a_sector)});
                    }
                };
                add("zeroed", std::string(size, '\0'));
                std::string flipped = healthy.substr(at, size);
                const int byte = dice.Below(size), bit = dice.Below(8);
                flipped[byte] = static_cast<char>(flipped[byte] ^ 1 << bit);
                add(fmt::format("with bit {} of byte {} flipped", bit, at + byte), flipped);
                // A flipped bit falls in a header seldom, and there it costs the most.
                for (const auto& [field, name] : bInLog ? HeaderFields(at, size) : std::map<size_t, std::string>()) {
                    flipped = healthy.substr(at, size);
                    const size_t fieldByte = field + dice.Below(4) - at;
                    const int fieldBit = dice.Below(8);
                    flipped[fieldByte] = static_cast<char>(flipped[fieldByte] ^ 1 << fieldBit);
                    add(fmt::format("with bit {} of byte {}, in {}, flipped", fieldBit, at + fieldByte, name), flipped);
                }
                std::set<std::string> earlier;
                for (size_t moment = 0; moment + 1 < m_run.moments.size(); ++moment) {
                    const Run::Moment& then = m_run.moments[moment];
                    const std::string& bytes = bInLog ? then.log : then.file;
                    if (bytes.size() <= at)
                        continue;
                    // What a write that never reached the disk leaves beyond the end of the file then is zeros.
                    std::string content = bytes.substr(at, size);
                    content.resize(size, '\0');
                    if (content != healthy.substr(at, size) && earlier.insert(content).second)
                        add(fmt::format("put back as it was {}", then.name), content);
                }
            }
        }
        return cases;
    }

    Promise PromisedBy(const Case& a_case) const {
        const std::string damaged = Damaged(a_case);
        const std::string& log = a_case.bInLog ? damaged : m_run.log;
        const std::string& file = a_case.bInLog ? m_run.file : damaged;
        const auto isSame = [](const std::string& a_bytes, const std::string& a_healthy, size_t a_at, size_t a_size) {
            return a_bytes.compare(a_at, a_size, a_healthy, a_at, a_size) == 0;
        };
        const auto logIsSame = [&](size_t a_at, size_t a_size) { return isSame(log, m_run.log, a_at, a_size); };

        const std::vector<Run::Frame>& frames = m_run.frames;
        const size_t count = frames.size(), pageSize = m_run.pageSize;
        // A frame is whole where its bytes are as written but for its salts.
        std::vector<bool> whole(count), sumKnown(count), checked(count), unknownPage(count);
        for (size_t frame = 0; frame < count; ++frame) {
            const size_t at = frames[frame].at;
            sumKnown[frame] =
                frame == 0 ? logIsSame(0, 24) || logIsSame(24, 8)
                           : logIsSame(frames[frame - 1].at + 16, 8) || (whole[frame - 1] && sumKnown[frame - 1]);
            whole[frame] = logIsSame(at, 8) && logIsSame(at + kFrameHeaderSize, pageSize);
            // A frame whose number is changed may have been a version of any page.
            unknownPage[frame] = !logIsSame(at, 4);
        }
        for (size_t frame = 0; frame < count; ++frame) {
            const bool bNextChecks = frame + 1 < count && whole[frame + 1] && logIsSame(frames[frame + 1].at + 16, 8);
            checked[frame] = whole[frame] && sumKnown[frame] && (logIsSame(frames[frame].at + 16, 8) || bNextChecks);
        }
        std::map<int, bool> bAllChecked, bVouchedFor;
        for (int save = Run::kCheckpointed + 1; save <= Run::kSaves; ++save) {
            bAllChecked[save] = true;
            for (size_t frame = 0; frame < count; ++frame) {
                bAllChecked[save] = bAllChecked[save] && (frames[frame].save != save || checked[frame]);
                bVouchedFor[save] = bVouchedFor[save] || (frames[frame].save > save && checked[frame]);
            }
        }
        const auto counts = [&](size_t a_frame) {
            const int save = frames[a_frame].save;
            return checked[a_frame] && (bAllChecked[save] || bVouchedFor[save]);
        };
        const auto pageCounts = [&](int a_state, std::uint32_t a_page) {
            const size_t end = m_run.framesAt.at(a_state);
            size_t newest = end;
            for (size_t frame = 0; frame < end; ++frame) {
                if (frames[frame].page == a_page)
                    newest = frame;
            }
            for (size_t frame = newest == end ? 0 : newest + 1; frame < end; ++frame) {
                if (unknownPage[frame])
                    return false;
            }
            return newest < end ? counts(newest) : isSame(file, m_run.file, (a_page - 1) * pageSize, pageSize);
        };

        Promise promise;
        for (const PreferenceValues& state : m_run.states) {
            for (const auto& [key, value] : state)
                promise.keys[key];
        }
        for (auto& [key, promised] : promise.keys) {
            for (int state = Run::kSaves; state >= Run::kCheckpointed && !promised.from; --state) {
                const auto& cells = m_run.cellsAt.at(state);
                const auto cell = cells.find(key);
                if (cell != cells.end() && std::ranges::all_of(cell->second.pages, [&](std::uint32_t a_page) {
                        return pageCounts(state, a_page);
                    }))
                    promised.from = state;
            }
            promised.bAnyValue = !promised.from && !a_case.bInLog;
        }
        return promise;
    }

    /// The file or the log, as the case leaves it.
    std::string Damaged(const Case& a_case) const {
        std::string damaged = a_case.bInLog ? m_run.log : m_run.file;
        damaged.replace(a_case.at, a_case.sector.size(), a_case.sector);
        return damaged;
    }

    struct Broken {
        /// "lost", "older" or "of no state".
        std::string how;
        std::string what;
    };

    /// Each key that the rows break the promise of, and what they hold of it.
    std::vector<Broken> BrokenBy(const Promise& a_promise, const PreferenceValues& a_rows) const {
        std::vector<Broken> broken;
        for (const auto& [key, promised] : a_promise.keys) {
            const auto row = a_rows.find(key);
            const auto kept = row == a_rows.end() ? std::nullopt : std::optional(row->second);
            const auto valueAt = [&](size_t a_state) {
                const auto value = m_run.states[a_state].find(key);
                return value == m_run.states[a_state].end() ? std::nullopt : std::optional(value->second);
            };
            std::optional<int> keptState;
            for (size_t state = 0; state < m_run.states.size(); ++state) {
                if (valueAt(state) == kept)
                    keptState = static_cast<int>(state);
            }
            if (promised.bAnyValue || (keptState && (!promised.from || *keptState >= *promised.from)))
                continue;
            const std::string proven =
                promised.from ? fmt::format("state {} on is proven", *promised.from) : "any state's may stand";
            if (!kept)
                broken.push_back({"lost", fmt::format("{}: lost, where {}", key, proven)});
            else if (keptState)
                broken.push_back({"older", fmt::format("{}: of state {}, where {}", key, *keptState, proven)});
            else
                broken.push_back(
                    {"of no state",
                     fmt::format("{}: {}, where {}", key,
                                 Shown(*kept, promised.from ? valueAt(*promised.from) : std::nullopt), proven)});
        }
        return broken;
    }

    /// How many keys the rows break the promise of, in each way, and the first of each.
    static std::pair<std::string, std::string> Told(const std::vector<Broken>& a_broken) {
        std::map<std::string, std::pair<int, std::string>> ways;
        for (const Broken& key : a_broken) {
            auto& [count, first] = ways[key.how];
            if (count++ == 0)
                first = key.what;
        }
        std::vector<std::string> how, what;
        for (const auto& [way, told] : ways) {
            how.push_back(way);
            what.push_back(fmt::format("{} {}, among them {}", told.first, way, told.second));
        }
        return {fmt::format("{}", fmt::join(how, " and ")), fmt::format("{}", fmt::join(what, "; "))};
    }

    const Run& run() const { return m_run; }

private:
    /// What the sector holds: the log's header and frames, or a page of the file.
    std::string Region(bool a_bInLog, size_t a_at, size_t a_size) const {
        std::vector<std::string> parts;
        if (!a_bInLog) {
            const std::uint32_t page = static_cast<std::uint32_t>(a_at / m_run.pageSize + 1);
            return fmt::format("page {}, {}", page, PageKind(page));
        }
        if (a_at < kLogHeaderSize)
            parts.push_back("the header");
        const size_t frameSize = m_run.frameSize;
        const size_t first = (std::max(a_at, kLogHeaderSize) - kLogHeaderSize) / frameSize,
                     last = (a_at + a_size - 1 - kLogHeaderSize) / frameSize;
        for (size_t frame = first; frame <= last; ++frame) {
            const size_t at = kLogHeaderSize + frame * frameSize;
            const std::string part = a_at < at + kFrameHeaderSize && at < a_at + a_size ? "header and page" : "page";
            if (frame < m_run.frames.size())
                parts.push_back(fmt::format("frame {} of save {}, its {} {}", frame, m_run.frames[frame].save, part,
                                            m_run.frames[frame].page));
            else
                parts.push_back(fmt::format("frame {} of the first run, its {} {}", frame, part, Big32(m_run.log, at)));
        }
        return fmt::format("{}", fmt::join(parts, "; "));
    }

    std::string RegionKind(bool a_bInLog, size_t a_at, size_t a_size) const {
        if (!a_bInLog) {
            const std::uint32_t page = static_cast<std::uint32_t>(a_at / m_run.pageSize + 1);
            const bool bReplaced =
                std::ranges::any_of(m_run.frames, [&](const auto& a_frame) { return a_frame.page == page; });
            return fmt::format("file, {}{}", PageKind(page), bReplaced ? " that the log replaces" : "");
        }
        if (a_at < kLogHeaderSize)
            return "log's header";
        const auto frameOf = [&](size_t a_byte) { return (a_byte - kLogHeaderSize) / m_run.frameSize; };
        int newest = 0;
        for (size_t frame = frameOf(a_at); frame <= frameOf(a_at + a_size - 1) && frame < m_run.frames.size(); ++frame)
            newest = std::max(newest, m_run.frames[frame].save);
        return newest == Run::kSaves ? "log, the last save"
               : newest > 0          ? "log, an earlier save"
                                     : "log, its first run";
    }

    /// The fields of the log's header and of its frames' headers that start in those bytes, by where they start.
    std::map<size_t, std::string> HeaderFields(size_t a_at, size_t a_size) const {
        constexpr const char* kLogFields[] = {"the magic number", "the format",      "the page size", "the checkpoint",
                                              "the first salt",   "the second salt", "the first sum", "the second sum"};
        constexpr const char* kFrameFields[] = {
            "page number", "size after its commit", "first salt", "second salt", "first sum", "second sum"};
        std::map<size_t, std::string> fields;
        for (size_t field = 0; field < 8; ++field)
            fields[4 * field] = fmt::format("{} of the log", kLogFields[field]);
        for (size_t at = kLogHeaderSize; at + m_run.frameSize <= m_run.log.size(); at += m_run.frameSize) {
            for (size_t field = 0; field < 6; ++field)
                fields[at + 4 * field] =
                    fmt::format("the {} of frame {}", kFrameFields[field], (at - kLogHeaderSize) / m_run.frameSize);
        }
        std::erase_if(fields,
                      [&](const auto& a_field) { return a_field.first < a_at || a_field.first + 4 > a_at + a_size; });
        return fields;
    }

    std::string PageKind(std::uint32_t a_page) const {
        const size_t header = (a_page - 1) * m_run.pageSize + (a_page == 1 ? 100 : 0);
        if (a_page == 1)
            return "the first";
        switch (m_run.file[header]) {
            case 13:
                return m_dataPages.contains(a_page) ? "a leaf" : "a free leaf";
            case 5:
                return "a node of the table";
            case 10:
            case 2:
                return "the index's";
            default:
                return m_dataPages.contains(a_page) ? "an overflow page" : "a free page";
        }
    }

    Run m_run;
    std::set<std::uint32_t> m_dataPages;
};

constexpr int kParts = 8;

/// This part's share of the whole table, or of that many cases of it drawn at random, which is as many as an everyday
/// check can afford. The first case, with no damage, is in every part.
std::vector<Case> Sampled(std::vector<Case> a_cases, int a_part) {
    const char* breadth = std::getenv("TAMBERQUILL_SECTORS");
    const std::string wanted = breadth ? breadth : "32";
    std::vector<Case> sample{std::move(a_cases.front())};
    if (wanted == "all") {
        for (size_t drawn = 1; drawn < a_cases.size(); ++drawn)
            sample.push_back(std::move(a_cases[drawn]));
    } else {
        Dice dice(31);
        for (size_t left = a_cases.size() - 1; left > 0 && sample.size() <= std::stoul(wanted); --left) {
            const size_t drawn = 1 + dice.Below(left);
            sample.push_back(std::move(a_cases[drawn]));
            a_cases[drawn] = std::move(a_cases[left]);
        }
    }
    std::vector<Case> part;
    for (size_t number = 0; number < sample.size(); ++number) {
        if (number == 0 || number % kParts == static_cast<size_t>(a_part))
            part.push_back(std::move(sample[number]));
    }
    return part;
}

/// One run for every part that runs in this process.
const Sweep& TheSweep() {
    static const Sweep sweep;
    return sweep;
}

class DamagedSectors : public TestWithParam<int> {};

}  // namespace

TEST_P(DamagedSectors, EachKeepsTheNewestValueThatItsBytesProveAndTakesASave) {
    const Sweep& sweep = TheSweep();
    const std::vector<Case> cases = Sampled(sweep.Cases(), GetParam());
    std::map<std::string, std::pair<int, std::string>> failures;
    int brokenBySqlite = 0, withOlder = 0, withAny = 0;
    for (const Case& damage : cases) {
        const Promise promise = sweep.PromisedBy(damage);
        const auto count = [&](auto a_which) { return std::ranges::count_if(promise.keys, a_which); };
        const auto older = count([](const auto& a_key) { return a_key.second.from < Run::kSaves; });
        const auto none = count([](const auto& a_key) { return !a_key.second.from; });
        // What the case lets stand: an older value, for the keys whose newest value its bytes do not prove.
        SCOPED_TRACE(fmt::format("{}; {} keys may keep an older value, {} of them any", damage.name, older, none));
        withOlder += older > 0;
        withAny += none > 0;
        const TempFolder folder;
        const fs::path file = folder / "preferences.db";
        const std::string damaged = sweep.Damaged(damage);
        ASSERT_TRUE(WriteFile(file, damage.bInLog ? sweep.run().file : damaged) &&
                    WriteFile(file.string() + "-wal", damage.bInLog ? damaged : sweep.run().log));
        brokenBySqlite += !sweep.BrokenBy(promise, ReadWithItsLog(file)).empty();

        RecordedLog recorded;
        StartAndSave(file);
        PreferenceValues live = ReadWithItsLog(file);
        EXPECT_THAT(live, Contains(Pair(kSavedAfterwards, PreferenceValue(std::string("kept")))));
        EXPECT_EQ(Sqlite(file).Texts("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
        const std::vector<Sweep::Broken> broken = sweep.BrokenBy(promise, live);
        if (!broken.empty()) {
            const auto [how, what] = Sweep::Told(broken);
            ADD_FAILURE() << what;
            auto& [count, first] = failures[fmt::format("{}: {}", damage.kind, how)];
            if (count++ == 0)
                first = fmt::format("{}: {}", damage.name, what);
        }
    }
    fmt::print(
        "{} cases of damage to a log of {} frames, {} of them of the first run, and of a file of {} pages; {} "
        "let some key keep an older value, {} any value, and SQLite's own reading breaks {}\n",
        cases.size(), sweep.run().frames.size() + sweep.run().staleFrames.size(), sweep.run().staleFrames.size(),
        sweep.run().file.size() / sweep.run().pageSize, withOlder, withAny, brokenBySqlite);
    for (const auto& [kind, failed] : failures)
        fmt::print("  {} cases of {}; the first: {}\n", failed.first, kind, failed.second);
}

INSTANTIATE_TEST_SUITE_P(Part, DamagedSectors, Range(0, kParts));
