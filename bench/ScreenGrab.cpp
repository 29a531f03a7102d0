/*
 * Copies a rectangle of the requested size from the centre of an X display's root window and
 * converts it pixel by pixel. A display that cannot be opened raises an exception.
 */
#include "bench/ScreenGrab.h"

#include <memory>
#include <stdexcept>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

Pixels GrabMiddleOfScreen(const std::string& a_display, Vec2Int a_size) {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(a_display.c_str()), XCloseDisplay);
    if (!display)
        throw std::runtime_error("The display cannot be opened");
    const Screen* screen = XDefaultScreenOfDisplay(display.get());
    // Half of what is left over on each axis: 540 by 960 on a screen of 1000 by 1000 starts at
    // 230, 20.
    const Vec2Int corner = (Vec2Int(screen->width, screen->height) - a_size) / 2;
    XImage* image = XGetImage(display.get(), screen->root, corner.x, corner.y, a_size.x, a_size.y, AllPlanes, ZPixmap);

    Pixels pixels(a_size);
    for (int y = 0; y < a_size.y; ++y) {
        for (int x = 0; x < a_size.x; ++x)
            pixels.At(x, y) = Rgba::From(Color::Hex(XGetPixel(image, x, y)));
    }
    XDestroyImage(image);
    return pixels;
}
