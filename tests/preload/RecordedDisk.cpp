// Preloaded into a program, this notes each call that names or syncs a file, in the order that they are made, so that
// a test can tell that a file was synced before it took another's name, and a folder after a change to it: what no
// kill can show, as the page cache outlives the process.
//
// RECORDED_DISK_NOTES names the file of notes, which it appends to; without it nothing is noted. A note is a line of
// fields apart by tabs: the call, the names that it was given (for a sync, the name of the file that it syncs), and
// its result, 0 or the error's number:
//   link <from> <to> <result>      also for linkat, and for the hard links that RECORDED_DISK_NO_LINKS refuses
//   rename <from> <to> <result>    also for renameat and renameat2
//   unlink <name> <result>         also for unlinkat and remove
//   fsync <name> <result>          also for fdatasync
// A program may add notes of its own to the same file, with writes of whole lines to it opened for appending.
//
// With RECORDED_DISK_NO_LINKS set, every hard link fails with EPERM, as on vfat or exFAT.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

template <class Function>
Function* Next(const char* a_name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, a_name));
}

struct Notes {
    Notes() {
        if (const char* notes = std::getenv("RECORDED_DISK_NOTES"))
            file = open(notes, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        bNoLinks = std::getenv("RECORDED_DISK_NO_LINKS") != nullptr;
    }

    int file = -1;
    bool bNoLinks = false;
};

Notes& TheNotes() {
    static Notes notes;
    return notes;
}

/// A name as the program would reach it from where it is, relative to the folder that a_folder opens.
std::string NameOf(int a_folder, const char* a_name) {
    if (!a_name)
        return "?";
    if (a_name[0] == '/' || a_folder == AT_FDCWD)
        return a_name;
    char link[64], folder[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", a_folder);
    const ssize_t length = readlink(link, folder, sizeof folder - 1);
    return length > 0 ? std::string(folder, length) + "/" + a_name : a_name;
}

std::string NameOf(int a_file) {
    char link[64], name[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", a_file);
    const ssize_t length = readlink(link, name, sizeof name - 1);
    return length > 0 ? std::string(name, length) : "?";
}

/// Keeps errno as the call left it.
int Note(const char* a_call, const std::string& a_first, const std::string& a_second, int a_result) {
    const int error = errno;
    if (const Notes& notes = TheNotes(); notes.file >= 0) {
        std::string line = std::string(a_call) + "\t" + a_first;
        if (!a_second.empty())
            line += "\t" + a_second;
        line += "\t" + std::to_string(a_result == 0 ? 0 : error) + "\n";
        [[maybe_unused]] const ssize_t written = write(notes.file, line.data(), line.size());
    }
    errno = error;
    return a_result;
}

int Refused() {
    errno = EPERM;
    return -1;
}

}  // namespace

extern "C" int link(const char* a_from, const char* a_to) {
    static auto* const next = Next<int(const char*, const char*)>("link");
    return Note("link", a_from, a_to, TheNotes().bNoLinks ? Refused() : next(a_from, a_to));
}

extern "C" int linkat(int a_fromFolder, const char* a_from, int a_toFolder, const char* a_to, int a_flags) {
    static auto* const next = Next<int(int, const char*, int, const char*, int)>("linkat");
    return Note("link", NameOf(a_fromFolder, a_from), NameOf(a_toFolder, a_to),
                TheNotes().bNoLinks ? Refused() : next(a_fromFolder, a_from, a_toFolder, a_to, a_flags));
}

extern "C" int rename(const char* a_from, const char* a_to) {
    static auto* const next = Next<int(const char*, const char*)>("rename");
    return Note("rename", a_from, a_to, next(a_from, a_to));
}

extern "C" int renameat(int a_fromFolder, const char* a_from, int a_toFolder, const char* a_to) {
    static auto* const next = Next<int(int, const char*, int, const char*)>("renameat");
    return Note("rename", NameOf(a_fromFolder, a_from), NameOf(a_toFolder, a_to),
                next(a_fromFolder, a_from, a_toFolder, a_to));
}

extern "C" int renameat2(int a_fromFolder, const char* a_from, int a_toFolder, const char* a_to, unsigned a_flags) {
    static auto* const next = Next<int(int, const char*, int, const char*, unsigned)>("renameat2");
    return Note("rename", NameOf(a_fromFolder, a_from), NameOf(a_toFolder, a_to),
                next(a_fromFolder, a_from, a_toFolder, a_to, a_flags));
}

extern "C" int unlink(const char* a_name) {
    static auto* const next = Next<int(const char*)>("unlink");
    return Note("unlink", a_name, "", next(a_name));
}

extern "C" int unlinkat(int a_folder, const char* a_name, int a_flags) {
    static auto* const next = Next<int(int, const char*, int)>("unlinkat");
    return Note("unlink", NameOf(a_folder, a_name), "", next(a_folder, a_name, a_flags));
}

// The C library's own remove() calls its unlink from inside, where no preloaded one can take its place.
extern "C" int remove(const char* a_name) {
    static auto* const next = Next<int(const char*)>("remove");
    return Note("unlink", a_name, "", next(a_name));
}

extern "C" int fsync(int a_file) {
    static auto* const next = Next<int(int)>("fsync");
    return Note("fsync", NameOf(a_file), "", next(a_file));
}

extern "C" int fdatasync(int a_file) {
    static auto* const next = Next<int(int)>("fdatasync");
    return Note("fsync", NameOf(a_file), "", next(a_file));
}
