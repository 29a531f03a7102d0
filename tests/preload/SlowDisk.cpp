// Preloaded into a program, this puts SQLite's write-ahead log on a slow disk: it waits before writing the frame that
// commits, and again before syncing the log after it, and notes where each commit stands. So a test can kill the
// program inside a commit, on either side of the write that decides it, and know afterwards where the kill fell.
//
// SLOW_DISK_NOTES names the file of notes, which it appends to; without it nothing is slowed. SLOW_DISK_PAUSE_MS (20)
// is each wait. A note is a line "<what> <nanoseconds on the steady clock>":
//   begin    the first write of a commit to the log
//   commit   the commit frame is about to be written, not before the time given, when the wait ends
//   written  the commit frame is written whole: from now on a kill keeps the commit
//   synced   the log is synced after it, and the commit is over
//
// A frame is written as two writes, its header of 24 bytes, which names the size of the database for a commit frame
// and 0 for any other, and then its page. A reader checks the header's checksum against the page, so the commit holds
// only once the page is written. The page cache outlives a killed process, so what is written is kept.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <string_view>

namespace {

constexpr size_t kFrameHeader = 24;

enum class EStage { IDLE, WRITING, COMMIT_PAGE_NEXT, WRITTEN };

struct Disk {
    Disk() {
        if (const char* notes = std::getenv("SLOW_DISK_NOTES"))
            notesFile = open(notes, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (const char* pause = std::getenv("SLOW_DISK_PAUSE_MS"))
            pauseNs = std::strtoll(pause, nullptr, 10) * 1'000'000;
    }

    int notesFile = -1;
    std::int64_t pauseNs = 20'000'000;
    std::mutex mutex;
    EStage stage = EStage::IDLE;
    off_t commitPage = -1;
};

Disk& TheDisk() {
    static Disk disk;
    return disk;
}

std::int64_t Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

void SleepUntil(std::int64_t a_time) {
    const timespec until{static_cast<time_t>(a_time / 1'000'000'000), static_cast<long>(a_time % 1'000'000'000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) != 0) {
    }
}

void Note(const Disk& a_disk, const char* a_what, std::int64_t a_time) {
    char line[64];
    const int length = std::snprintf(line, sizeof line, "%s %lld\n", a_what, static_cast<long long>(a_time));
    [[maybe_unused]] const ssize_t written = write(a_disk.notesFile, line, length);
}

bool IsTheLog(int a_file) {
    char link[64], path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", a_file);
    const ssize_t length = readlink(link, path, sizeof path);
    return length > 0 && std::string_view(path, length).ends_with("-wal");
}

template <class Function>
Function* Next(const char* a_name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, a_name));
}

std::uint32_t BigEndian(const void* a_bytes) {
    const auto* bytes = static_cast<const unsigned char*>(a_bytes);
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

}  // namespace

extern "C" ssize_t pwrite64(int a_file, const void* a_bytes, size_t a_size, off_t a_offset) {
    static auto* const next = Next<ssize_t(int, const void*, size_t, off_t)>("pwrite64");
    Disk& disk = TheDisk();
    if (disk.notesFile < 0 || !IsTheLog(a_file))
        return next(a_file, a_bytes, a_size, a_offset);

    const std::lock_guard lock(disk.mutex);
    if (disk.stage == EStage::IDLE) {
        Note(disk, "begin", Now());
        disk.stage = EStage::WRITING;
    }
    if (a_size == kFrameHeader && BigEndian(static_cast<const char*>(a_bytes) + 4) != 0) {
        const std::int64_t until = Now() + disk.pauseNs;
        Note(disk, "commit", until);
        SleepUntil(until);
        disk.stage = EStage::COMMIT_PAGE_NEXT;
        disk.commitPage = a_offset + static_cast<off_t>(kFrameHeader);
        return next(a_file, a_bytes, a_size, a_offset);
    }
    const ssize_t result = next(a_file, a_bytes, a_size, a_offset);
    if (disk.stage == EStage::COMMIT_PAGE_NEXT && a_offset == disk.commitPage &&
        result == static_cast<ssize_t>(a_size)) {
        Note(disk, "written", Now());
        disk.stage = EStage::WRITTEN;
    }
    return result;
}

extern "C" int fdatasync(int a_file) {
    static auto* const next = Next<int(int)>("fdatasync");
    Disk& disk = TheDisk();
    if (disk.notesFile < 0 || !IsTheLog(a_file))
        return next(a_file);

    const std::lock_guard lock(disk.mutex);
    if (disk.stage != EStage::WRITTEN)
        return next(a_file);
    SleepUntil(Now() + disk.pauseNs);
    const int result = next(a_file);
    Note(disk, "synced", Now());
    disk.stage = EStage::IDLE;
    return result;
}
