// The cost of salvaging a damaged save, which must grow no faster than the file, in time and in memory.

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/FullMap.h"
#include "bench/Report.h"
#include "bench/Timing.h"
#include "platform/Files.h"
#include "platform/desktop/SqlitePages.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

struct Cost {
    double seconds = 0;
    double megabytes = 0;  // The growth of the peak resident memory.
    double rows = 0;
};

/// Rows of a kilobyte each up to the size, with a log after a kill that holds the last thousand saves, one of them
/// damaged, a page of zeros, and a damaged header: its page size says 512. No page size then accounts for every page,
/// so the page reader tries them all, as at its worst.
void MakeDamagedSave(const fs::path& a_file, int a_megabytes, bool a_bDamaged = true) {
    sqlite3* db = nullptr;
    sqlite3_open(a_file.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE preferences(key TEXT PRIMARY KEY, value); BEGIN", nullptr,
                 nullptr, nullptr);
    sqlite3_stmt* put = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO preferences VALUES(printf('key%08d', ?1), printf('%.1000c', 'v'))",
                       -1, &put, nullptr);
    const int rows = a_megabytes * 900;
    for (int row = 0; row < rows; ++row) {
        if (row == rows - 1000)
            sqlite3_exec(db, "COMMIT; PRAGMA wal_checkpoint(TRUNCATE); PRAGMA locking_mode=EXCLUSIVE; BEGIN", nullptr,
                         nullptr, nullptr);
        if (row >= rows - 1000)
            sqlite3_exec(db, "COMMIT; BEGIN", nullptr, nullptr, nullptr);
        sqlite3_bind_int(put, 1, row);
        sqlite3_step(put);
        sqlite3_reset(put);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(put);
    // The log as a kill leaves it, which the close would fold into the file and remove.
    fs::copy_file(fs::path(a_file) += "-wal", fs::path(a_file) += "-kept");
    sqlite3_close(db);
    fs::rename(fs::path(a_file) += "-kept", fs::path(a_file) += "-wal");
    if (!a_bDamaged)
        return;
    std::string bytes = ReadFile(a_file).value();
    bytes[16] = 2;
    bytes[17] = 0;
    bytes.replace(bytes.size() / 2 / 4096 * 4096, 4096, 4096, '\0');
    std::string log = ReadFile(fs::path(a_file) += "-wal").value();
    log.at(32 + 10 * (24 + 4096) + 24 + 100) ^= 1;
    Require(WriteFile(a_file, bytes) && WriteFile(fs::path(a_file) += "-wal", log),
            "The damaged save could not be written");
}

/// In a program started afresh for it, so that every size is measured from the same start: a process forked from
/// this one would begin with all that this one holds resident, and with the heap that earlier measurements left free.
Cost Salvage(int a_megabytes) {
    const TempFolder folder;
    const fs::path file = folder / "preferences.db";
    MakeDamagedSave(file, a_megabytes);
    int channel[2];
    Require(pipe(channel) == 0, "No pipe");
    const pid_t child = fork();
    if (child == 0) {
        dup2(channel[1], STDOUT_FILENO);
        execl(TAMBERQUILL_SALVAGE, TAMBERQUILL_SALVAGE, file.c_str(), nullptr);
        _exit(127);
    }
    close(channel[1]);
    std::string figures;
    char buffer[256];
    for (ssize_t read; (read = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        figures.append(buffer, static_cast<std::size_t>(read));
    close(channel[0]);
    int status = -1;
    waitpid(child, &status, 0);
    Cost cost;
    Require(WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                std::sscanf(figures.c_str(), "%lf %lf %lf", &cost.seconds, &cost.megabytes, &cost.rows) == 3,
            "The salvage failed");
    // The page of zeros held a few.
    Require(cost.rows >= a_megabytes * 900 - 10, "The salvage lost rows whose bytes were whole");
    return cost;
}

/// The page reader alone, on the file at its worst against the same file whole, which one page size reads.
double PageReaderAtItsWorst() {
    const TempFolder folder;
    MakeDamagedSave(folder / "whole.db", 100, false);
    MakeDamagedSave(folder / "damaged.db", 100);
    Samples whole, damaged;
    for (int run = 0; run < 3; ++run) {
        whole.Add(Milliseconds([&] { SqlitePages::Read(folder / "whole.db"); }));
        damaged.Add(Milliseconds([&] { SqlitePages::Read(folder / "damaged.db"); }));
    }
    return damaged.Median() / whole.Median();
}

void SalvageOfADamagedFile() {
    const Cost small = Salvage(10), large = Salvage(100);
    Report("Salvage: a damaged file of 100 MB with its log, time", large.seconds, "s", AtMost(60));
    Report("Salvage: the same, growth of the peak resident memory", large.megabytes, "MB", AtMost(1000));
    Report("Salvage: 100 MB against 10 MB, time", large.seconds / small.seconds, "x", AtMost(15));
    Report("Salvage: 100 MB against 10 MB, memory", large.megabytes / small.megabytes, "x", AtMost(12));
    Report("Salvage: the page reader on it, against on the same file whole", PageReaderAtItsWorst(), "x", AtMost(9));
}
MEASUREMENT(SalvageOfADamagedFile);

}  // namespace
