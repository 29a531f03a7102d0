// Preloaded into the real program, this makes its main thread stick for good in one call of the display library, as
// a frozen compositor or a driver's wait would, once the test asks for it:
// - TAMBERQUILL_STICK_IN names the call: SDL_RenderPresent (presenting a frame) or SDL_RenderGeometryRaw (drawing,
//   half-way through a frame);
// - the call sticks once the file TAMBERQUILL_STICK_WHEN exists, and first creates TAMBERQUILL_STICK_WHEN.stuck, so
//   that the test knows the moment was hit.
// Only the main thread sticks, and signals do not free it.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include <SDL.h>

namespace {

void StickIfAsked(const char* a_call) {
    const char* where = std::getenv("TAMBERQUILL_STICK_IN");
    const char* when = std::getenv("TAMBERQUILL_STICK_WHEN");
    if (!where || !when || std::strcmp(where, a_call) != 0 || syscall(SYS_gettid) != getpid())
        return;
    struct stat asked {};
    if (stat(when, &asked) != 0)
        return;
    close(open((std::string(when) + ".stuck").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    for (;;)
        pause();
}

template <class Function>
Function* Next(const char* a_name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, a_name));
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* a_renderer) {
    static const auto next = Next<decltype(SDL_RenderPresent)>("SDL_RenderPresent");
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
