/*
 * Decodes PNG bytes into premultiplied Pixels and writes opaque Pixels out as PNG, through SDL
 * surfaces that free themselves.
 */
#include "platform/desktop/Png.h"

#include <SDL_image.h>

#include "platform/desktop/SdlSurface.h"

namespace {
using Picture = Owned<SDL_Surface, SDL_FreeSurface>;
}

Pixels DecodePng(std::string_view a_bytes) {
    const Picture decoded(
        IMG_LoadTyped_RW(SDL_RWFromConstMem(a_bytes.data(), static_cast<int>(a_bytes.size())), true, "PNG"));
    // A failed decoding is passed on as null, so that one check serves both steps.
    const Picture straight(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!straight)
        ThrowSdlError("it is not a picture");

    Pixels pixels({straight->w, straight->h});
    Rgba* target = pixels.values.data();
    for (int y = 0; y < straight->h; ++y) {
        const Uint8* source =
            static_cast<const Uint8*>(straight->pixels) + static_cast<std::ptrdiff_t>(y) * straight->pitch;
        for (int x = 0; x < straight->w; ++x, source += sizeof(Rgba)) {
            const auto premultiplied = [source](int a_channel) {
                // Adding 127 rounds to the nearest: 201 at an alpha of 128 gives 101, where plain
                // division gives 100.
                return static_cast<Uint8>((source[a_channel] * source[3] + 127) / 255);
            };
            *target++ = {premultiplied(0), premultiplied(1), premultiplied(2), source[3]};
        }
    }
    return pixels;
}

void SavePng(Pixels a_opaque, const std::filesystem::path& a_file) {
    // The surface only borrows the pixels, which must outlive it. They are written as they stand,
    // which fits opaque ones alone, since there premultiplied and straight colours are the same.
    const Picture picture(SDL_CreateRGBSurfaceWithFormatFrom(a_opaque.values.data(), a_opaque.size.x, a_opaque.size.y,
                                                             32, a_opaque.size.x * static_cast<int>(sizeof(Rgba)),
                                                             SDL_PIXELFORMAT_RGBA32));
    if (!picture || IMG_SavePNG(picture.get(), a_file.c_str()) != 0)
        ThrowSdlError(a_file.string() + " cannot be written");
}
