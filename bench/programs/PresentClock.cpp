// Preloaded into a program, this prints a line "presented <seconds on the steady clock>" after each frame that the
// program shows. So the game is timed as it is shipped.

#include <dlfcn.h>

#include <chrono>
#include <cstdio>

#include <SDL.h>

void SDL_RenderPresent(SDL_Renderer* a_renderer) {
    static const auto present = reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    present(a_renderer);
    const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(stderr, "presented %.6f\n", now.count());
}
