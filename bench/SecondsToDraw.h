#pragma once

#include <SDL.h>

#include <chrono>

/// The seconds until the picture is complete: reading a pixel back waits for the driver.
template <class Draw>
double SecondsToDraw(SDL_Renderer* a_renderer, Draw a_draw) {
    const auto start = std::chrono::steady_clock::now();
    a_draw();
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(a_renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
