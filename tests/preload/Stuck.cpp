// Preloaded into the real program, this makes its calls of the display and of the disk misbehave once the test asks
// for it, and tells where its main thread stands among the calls of the display:
// - TAMBERQUILL_STICK_IN names a call that sticks for good, as a frozen compositor, a driver's wait or a hung disk
//   would: SDL_RenderPresent (presenting a frame) or SDL_RenderGeometryRaw (drawing, half-way through a frame) on the
//   main thread, or pwrite64 (a write of the preferences' log, on any thread: a save). It sticks once the file
//   TAMBERQUILL_STICK_WHEN exists, and first creates TAMBERQUILL_STICK_WHEN.stuck, so that the test knows the moment
//   was hit. Signals do not free it. With TAMBERQUILL_STICK_MS it sticks once only, for that many milliseconds, as a
//   slow disk would.
// - TAMBERQUILL_CALLS names a file that always says which call of the display the main thread is in, or which it
//   left last, with the number of the note and of the frames presented so far: "<number> <frames> in
//   SDL_RenderPresent", "<number> <frames> out of SDL_PollEvent". So a test can tell that the main thread never came
//   back from a call, or that frames have run since it did something.
// - Once the file TAMBERQUILL_STRAY_REQUEST exists and names a window, the next frame that the main thread presents
//   asks the server about that window first, on the game's own connection, and then creates
//   TAMBERQUILL_STRAY_REQUEST.made. A window of another program that has gone makes that request fail.
// - Once the file TAMBERQUILL_FAULT_WHEN exists, the next frame that the main thread presents faults, as a bug in the
//   drawing would, by a write to memory that may not be written. It creates TAMBERQUILL_FAULT_WHEN.faulting first, and
//   then waits until the test removes TAMBERQUILL_FAULT_WHEN, so that the test can choose the moment.

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <SDL.h>

namespace {

bool IsMainThread() {
    return syscall(SYS_gettid) == getpid();
}

bool Exists(const char* a_file) {
    struct stat any {};
    return a_file && stat(a_file, &any) == 0;
}

void Create(const std::string& a_file) {
    close(open(a_file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
}

bool IsAskedToStickIn(const char* a_call) {
    const char* where = std::getenv("TAMBERQUILL_STICK_IN");
    return where && std::strcmp(where, a_call) == 0;
}

void StickIfAsked(const char* a_call, bool a_bOnAnyThread = false) {
    const char* when = std::getenv("TAMBERQUILL_STICK_WHEN");
    if (!IsAskedToStickIn(a_call) || (!a_bOnAnyThread && !IsMainThread()) || !Exists(when))
        return;
    if (const char* milliseconds = std::getenv("TAMBERQUILL_STICK_MS")) {
        static std::atomic<bool> bStuck = false;
        if (bStuck.exchange(true))
            return;
        Create(std::string(when) + ".stuck");
        const long long length = std::strtoll(milliseconds, nullptr, 10);
        for (timespec left{length / 1000, length % 1000 * 1'000'000}; nanosleep(&left, &left) != 0;) {
        }
        return;
    }
    Create(std::string(when) + ".stuck");
    for (;;)
        pause();
}

/// Notes the main thread's way into a call, and out of it once it goes out of scope.
class Noted {
public:
    explicit Noted(const char* a_call) : m_call(a_call) { Note("in"); }
    Noted(const Noted&) = delete;
    Noted& operator=(const Noted&) = delete;
    ~Noted() {
        if (std::strcmp(m_call, "SDL_RenderPresent") == 0 && IsMainThread())
            ++s_frames;
        Note("out of");
    }

private:
    void Note(const char* a_where) const {
        static const int file = [] {
            const char* name = std::getenv("TAMBERQUILL_CALLS");
            return name ? open(name, O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR) : -1;
        }();
        static unsigned long long number = 0;
        if (file < 0 || !IsMainThread())
            return;
        // Of one length, written over the last, so that the file never holds half a note.
        char note[64];
        std::memset(note, ' ', sizeof note);
        const int length = std::snprintf(note, sizeof note, "%llu %llu %s %s", ++number, s_frames, a_where, m_call);
        note[length] = ' ';
        note[sizeof note - 1] = '\n';
        [[maybe_unused]] const ssize_t written = pwrite(file, note, sizeof note, 0);
    }

    static inline unsigned long long s_frames = 0;
    const char* m_call;
};

void MakeAStrayRequestIfAsked(SDL_Renderer* a_renderer) {
    static bool bMade = false;
    const char* asked = std::getenv("TAMBERQUILL_STRAY_REQUEST");
    if (bMade || !IsMainThread() || !Exists(asked))
        return;
    char text[32] = {};
    const int file = open(asked, O_RDONLY | O_CLOEXEC);
    const ssize_t length = file < 0 ? -1 : read(file, text, sizeof text - 1);
    close(file);
    const unsigned long window = length > 0 ? std::strtoul(text, nullptr, 0) : 0;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == 0 || !SDL_GetWindowWMInfo(SDL_RenderGetWindow(a_renderer), &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    bMade = true;
    Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    XGetGeometry(info.info.x11.display, window, &root, &x, &y, &width, &height, &border, &depth);
    Create(std::string(asked) + ".made");
}

void FaultIfAsked() {
    const char* when = std::getenv("TAMBERQUILL_FAULT_WHEN");
    if (!IsMainThread() || !Exists(when))
        return;
    Create(std::string(when) + ".faulting");
    for (const timespec pause{0, 1'000'000}; Exists(when);)
        nanosleep(&pause, nullptr);
    auto* page = static_cast<volatile char*>(mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    if (page != MAP_FAILED)
        *page = 1;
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

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* a_renderer) {
    static const auto next = Next<decltype(SDL_RenderPresent)>("SDL_RenderPresent");
    const Noted noted("SDL_RenderPresent");
    MakeAStrayRequestIfAsked(a_renderer);
    FaultIfAsked();
    StickIfAsked("SDL_RenderPresent");
    next(a_renderer);
}

extern "C" int SDL_RenderGeometryRaw(SDL_Renderer* a_renderer, SDL_Texture* a_texture, const float* a_xy,
                                     int a_xyStride, const SDL_Color* a_color, int a_colorStride, const float* a_uv,
                                     int a_uvStride, int a_vertices, const void* a_indices, int a_indexCount,
                                     int a_indexSize) {
    static const auto next = Next<decltype(SDL_RenderGeometryRaw)>("SDL_RenderGeometryRaw");
    StickIfAsked("SDL_RenderGeometryRaw");
    return next(a_renderer, a_texture, a_xy, a_xyStride, a_color, a_colorStride, a_uv, a_uvStride, a_vertices,
                a_indices, a_indexCount, a_indexSize);
}

extern "C" int SDL_WaitEventTimeout(SDL_Event* a_event, int a_milliseconds) {
    static const auto next = Next<decltype(SDL_WaitEventTimeout)>("SDL_WaitEventTimeout");
    const Noted noted("SDL_WaitEventTimeout");
    return next(a_event, a_milliseconds);
}

extern "C" int SDL_PollEvent(SDL_Event* a_event) {
    static const auto next = Next<decltype(SDL_PollEvent)>("SDL_PollEvent");
    const Noted noted("SDL_PollEvent");
    return next(a_event);
}

extern "C" void SDL_DestroyRenderer(SDL_Renderer* a_renderer) {
    static const auto next = Next<decltype(SDL_DestroyRenderer)>("SDL_DestroyRenderer");
    const Noted noted("SDL_DestroyRenderer");
    next(a_renderer);
}

extern "C" void SDL_DestroyWindow(SDL_Window* a_window) {
    static const auto next = Next<decltype(SDL_DestroyWindow)>("SDL_DestroyWindow");
    const Noted noted("SDL_DestroyWindow");
    next(a_window);
}

extern "C" void SDL_QuitSubSystem(Uint32 a_flags) {
    static const auto next = Next<decltype(SDL_QuitSubSystem)>("SDL_QuitSubSystem");
    const Noted noted("SDL_QuitSubSystem");
    next(a_flags);
}

extern "C" void SDL_Quit() {
    static const auto next = Next<decltype(SDL_Quit)>("SDL_Quit");
    const Noted noted("SDL_Quit");
    next();
}

extern "C" ssize_t pwrite64(int a_file, const void* a_bytes, size_t a_size, off_t a_offset) {
    static auto* const next = Next<ssize_t(int, const void*, size_t, off_t)>("pwrite64");
    if (IsAskedToStickIn("pwrite64") && IsTheLog(a_file))
        StickIfAsked("pwrite64", /*a_bOnAnyThread=*/true);
    return next(a_file, a_bytes, a_size, a_offset);
}
