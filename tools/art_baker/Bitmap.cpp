/*
 * Holds a picture in memory that Cairo draws into and the code here also reads pixel by pixel.
 * Both work on the same premultiplied ARGB32 buffer: m_pixels points into the surface that
 * m_context keeps alive. InkBounds finds the part worth keeping, Bulged makes a second bitmap by
 * resampling this one, and Save converts a part to straight alpha, bleeds its edges and hands it
 * to libpng.
 */
#include "tools/art_baker/Bitmap.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace Art {
namespace {

constexpr int kTrimMargin = 3;
/// How much more than life the middle of a ball's print is enlarged.
constexpr double kBulge = 0.16;

// The member order is the byte order of PNG_FORMAT_RGBA, since Save passes an array of these to
// libpng as raw bytes.
struct Rgba {
    std::uint8_t r, g, b, a;
};

Rgba Straight(std::uint32_t a_pixel) {
    const std::uint32_t alpha = a_pixel >> 24;
    if (alpha == 0)
        return {};
    // Undoes the premultiplication, rounding to nearest. Red 64 under alpha 128 gives (64 * 255 +
    // 64) / 128 = 128.
    const auto channel = [&](int a_shift) {
        return static_cast<std::uint8_t>(std::min(255u, ((a_pixel >> a_shift & 255) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

/// Clear pixels take the colour of a painted neighbour, or filtering would draw a dark fringe round the sprite.
void BleedEdges(std::vector<Rgba>& a_pixels, int a_width, int a_height) {
    for (int y = 0; y < a_height; ++y) {
        for (int x = 0; x < a_width; ++x) {
            if (a_pixels[y * a_width + x].a != 0)
                continue;
            Rgba strongest{};
            for (int row = std::max(y - 1, 0); row < std::min(y + 2, a_height); ++row) {
                for (int column = std::max(x - 1, 0); column < std::min(x + 2, a_width); ++column) {
                    if (a_pixels[row * a_width + column].a > strongest.a)
                        strongest = a_pixels[row * a_width + column];
                }
            }
            // Alpha stays 0, so a filled pixel never serves as a source for the next one. That
            // limits the bleeding to one pixel and makes working in place possible.
            a_pixels[y * a_width + x] = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

// Mixes all four channels alike, which suits premultiplied pixels. a_share must lie within 0 and
// 1, or a channel would spill into its neighbour's bits.
std::uint32_t Blend(std::uint32_t a_from, std::uint32_t a_to, double a_share) {
    std::uint32_t blended = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const double from = a_from >> shift & 255;
        const double to = a_to >> shift & 255;
        blended |= static_cast<std::uint32_t>(from + (to - from) * a_share + 0.5) << shift;
    }
    return blended;
}

}  // namespace

Bitmap::Bitmap(int a_width, int a_height) : m_width(a_width), m_height(a_height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, a_width, a_height);
    m_pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    m_context.reset(cairo_create(surface));
    // The context holds its own reference to the surface, so this only gives up ours and the
    // pixels live as long as the context.
    cairo_surface_destroy(surface);
    if (!m_pixels || a_width < 1 || a_height < 1)
        throw std::runtime_error("has no usable size");
}

PixelRect Bitmap::InkBounds() const {
    int left = m_width, top = m_height, right = 0, bottom = 0;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (Pixel(x, y) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    // Each inked pixel sets right to at least 1, so 0 means that none was found.
    if (right == 0)
        throw std::runtime_error("came out blank");
    left = std::max(left - kTrimMargin, 0);
    top = std::max(top - kTrimMargin, 0);
    // right and bottom are exclusive. Ink in columns 10 to 19 of a wide bitmap gives left 7 and
    // width 23 - 7 = 16.
    return {left, top, std::min(right + kTrimMargin, m_width) - left, std::min(bottom + kTrimMargin, m_height) - top};
}

Bitmap Bitmap::Bulged() const {
    Bitmap ball(m_width, m_height);
    const double radius = m_width / 2.0;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const double dx = x + 0.5 - radius;
            const double dy = y + 0.5 - radius;
            const double distance = std::sqrt(dx * dx + dy * dy);
            // Softens the rim over one pixel: full cover up to half a pixel inside the radius,
            // half at the radius, none from half a pixel outside.
            const double cover = std::clamp(radius - distance + 0.5, 0.0, 1.0);
            if (cover == 0)
                continue;
            // Tells how far out to sample, as a factor: 0.84 in the middle, which enlarges the
            // print there, and 1.08 at the rim, which squeezes it.
            const double reach = 1 - kBulge + 1.5 * kBulge * (distance / radius) * (distance / radius);
            // The half pixel turns a position into an index of pixel centres. Stopping at width -
            // 1.001 keeps column + 1 inside: for a width of 224, column is at most 222.
            const double u = std::clamp(radius + dx * reach - 0.5, 0.0, m_width - 1.001);
            const double v = std::clamp(radius + dy * reach - 0.5, 0.0, m_height - 1.001);
            const int column = static_cast<int>(u);
            const int row = static_cast<int>(v);
            const std::uint32_t upper = Blend(Pixel(column, row), Pixel(column + 1, row), u - column);
            const std::uint32_t lower = Blend(Pixel(column, row + 1), Pixel(column + 1, row + 1), u - column);
            ball.m_pixels[y * m_width + x] = Blend(0, Blend(upper, lower, v - row), cover);
        }
    }
    // Cairo must be told that its pixels were changed behind its back before it uses the surface
    // again.
    cairo_surface_mark_dirty(ball.Surface());
    return ball;
}

void Bitmap::Save(const std::filesystem::path& a_path, PixelRect a_part) const {
    std::vector<Rgba> pixels;
    pixels.reserve(static_cast<std::size_t>(a_part.width) * a_part.height);
    for (int y = a_part.y; y < a_part.y + a_part.height; ++y) {
        for (int x = a_part.x; x < a_part.x + a_part.width; ++x)
            pixels.push_back(Straight(Pixel(x, y)));
    }
    BleedEdges(pixels, a_part.width, a_part.height);

    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(a_part.width),
                    .height = static_cast<png_uint_32>(a_part.height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    std::filesystem::create_directories(a_path.parent_path());
    // A row stride of 0 tells libpng that the rows are packed without gaps, as they are in the
    // vector.
    if (!png_image_write_to_file(&image, a_path.c_str(), 0, pixels.data(), 0, nullptr))
        throw std::runtime_error("cannot write " + a_path.string() + ": " + image.message);
}

}  // namespace Art
