#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>

namespace Art {

/// A rectangle of pixels, counted from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A picture being painted, transparent at first, with the Cairo context that paints it.
class Bitmap {
public:
    Bitmap(int a_width, int a_height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    cairo_t* Context() const { return m_context.get(); }
    cairo_surface_t* Surface() const { return cairo_get_target(Context()); }
    /// Premultiplied 0xAARRGGBB.
    std::uint32_t Pixel(int a_x, int a_y) const { return m_pixels[a_y * m_width + a_x]; }

    /// What has been painted, with a clear margin for the texture filter. Throws when nothing has been.
    PixelRect InkBounds() const;
    /// This square picture as if it were printed on a ball that fills it.
    Bitmap Bulged() const;
    /// Writes that part as a PNG with straight alpha.
    void Save(const std::filesystem::path& a_path, PixelRect a_part) const;

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_context{nullptr, cairo_destroy};
    std::uint32_t* m_pixels = nullptr;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace Art
