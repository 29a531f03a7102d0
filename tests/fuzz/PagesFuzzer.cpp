// Feeds a database file and its write-ahead log to the page reader, with the log's sums made whole so that the frames
// get past them. What it finds belongs in tests/platform/SqlitePagesTest.cpp.
//
// An input is a byte of flags, the file's length in four bytes, the file, and the log. Unless flag 1 is set, the log's
// sums and salts are worked out afresh; flag 2 then damages the sum of frame (flags >> 2).

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/desktop/SqlitePages.h"
#include "tests/robustness/Dice.h"
#include "tests/support/Resummed.h"
#include "tests/support/TempFolder.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* a_data, size_t a_size, size_t a_room);

namespace {

std::string Packed(std::uint8_t a_flags, const std::string& a_file, const std::string& a_log) {
    std::string input(1, static_cast<char>(a_flags));
    for (int byte = 0; byte < 4; ++byte)
        input += static_cast<char>(a_file.size() >> (24 - 8 * byte));
    return input + a_file + a_log;
}

/// A small save as the store leaves it after a kill: a file, and a log with a few commits, one of a value that
/// overflows.
const std::string& HealthySave() {
    static const std::string save = [] {
        const TempFolder folder;
        const std::string file = folder / "seed.db";
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db,
                     "PRAGMA page_size=1024; PRAGMA journal_mode=WAL; PRAGMA locking_mode=EXCLUSIVE;"
                     "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
                     "INSERT INTO preferences VALUES('UserAcceptTerms', 1), ('volume', 0.5);"
                     "PRAGMA wal_checkpoint(TRUNCATE);"
                     "INSERT OR REPLACE INTO preferences VALUES('UserData_cr', printf('%.3000c', 'u'));"
                     "INSERT OR REPLACE INTO preferences VALUES('level', 7);"
                     "INSERT OR REPLACE INTO preferences VALUES('UserData_cr', 'short');",
                     nullptr, nullptr, nullptr);
        // Read before the close, which would fold the log into the file.
        std::string bytes[2];
        for (int part = 0; part < 2; ++part) {
            const std::string name = part == 0 ? file : file + "-wal";
            if (FILE* stream = std::fopen(name.c_str(), "rb")) {
                char buffer[4096];
                for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, stream)) > 0;)
                    bytes[part].append(buffer, read);
                std::fclose(stream);
            }
        }
        sqlite3_close(db);
        return Packed(0, bytes[0], bytes[1]);
    }();
    return save;
}

/// Writes a number that a size, a count or a pointer might absurdly hold, big-endian, as the file and the log store
/// them.
void PutAbsurdNumber(std::string& a_bytes, Dice& a_dice) {
    if (a_bytes.size() < 9)
        return;
    const std::uint32_t number = a_dice.Among(
        {0u, 1u, 2u, 0x7FFFFFFFu, 0xFFFFFFFFu, 512u, 65536u, 0x10000u, static_cast<std::uint32_t>(a_dice.Below(300))});
    const size_t width = a_dice.OneIn(2) ? 2 : 4;
    const size_t at = 5 + a_dice.Below(a_bytes.size() - 5 - width + 1);
    for (size_t byte = 0; byte < width; ++byte)
        a_bytes[at + byte] = static_cast<char>(number >> (8 * (width - 1 - byte)));
}

}  // namespace

/// Random bytes are seldom a database, so it also starts from a healthy save, and writes absurd sizes, counts and
/// pointers into it, or repeats a cell pointer many times.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* a_data, size_t a_size, size_t a_room, unsigned a_seed) {
    Dice dice(a_seed);
    if (dice.OneIn(3))
        return LLVMFuzzerMutate(a_data, a_size, a_room);
    std::string input(a_data, a_data + a_size);
    if (dice.OneIn(20) || input.size() < 9)
        input = HealthySave();
    if (dice.OneIn(3)) {
        // A cell pointer, or any two bytes, over and over.
        const size_t at = 5 + dice.Below(input.size() - 6);
        const size_t copies = 1 + dice.Below(400);
        for (size_t copy = 1; copy <= copies && at + 2 * copy + 2 <= input.size(); ++copy)
            input.replace(at + 2 * copy, 2, input, at, 2);
    } else {
        for (int change = 0, changes = 1 + dice.Below(3); change < changes; ++change)
            PutAbsurdNumber(input, dice);
    }
    return input.copy(reinterpret_cast<char*>(a_data), a_room);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* a_data, size_t a_size) {
    if (a_size < 5)
        return 0;
    const std::uint8_t flags = a_data[0];
    size_t fileSize = 0;
    for (int byte = 1; byte <= 4; ++byte)
        fileSize = fileSize << 8 | a_data[byte];
    fileSize = std::min(fileSize, a_size - 5);
    const std::string file(a_data + 5, a_data + 5 + fileSize);
    std::string log(a_data + 5 + fileSize, a_data + a_size);
    if (!(flags & 1)) {
        log = Resummed(log);
        if (flags & 2) {
            const size_t at = 32 + 16 + (flags >> 2) * (24 + 1024);
            if (at < log.size())
                log[at] ^= 1;
        }
    }
    const SqlitePages::Reading reading =
        SqlitePages::Read(file, log.empty() ? std::nullopt : std::optional(std::string_view(log)));
    SqlitePages::LogBytesAreDamaged(log);
    return 0;
}
