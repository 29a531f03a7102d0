/*
 * Paints a tree of JSON layers with Cairo. Paint opens a bitmap and treats the recipe as its
 * outermost layer; PaintLayer places and blends one layer, and PaintSource chooses what fills it.
 * A layer without markup, emoji or text is a group and goes back to PaintLayers, so groups can
 * nest. The painters of content draw in a box whose corner is the origin and may leave the
 * transform changed, which PaintSource undoes.
 */
#include "tools/art_baker/Painter.h"

#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>

#include "tools/art_baker/Color.h"

namespace Art {
namespace {

/// The one size at which the emoji font holds its pictures, and the cell that one of them fills.
constexpr const char* kEmojiFont = "Noto Color Emoji 109px";
constexpr int kEmojiCell = 136;
constexpr const char* kTextFont = "Comfortaa Bold 200px";
// The outline's stamps stand 360 / 16 = 22.5 degrees apart.
constexpr int kOutlineSteps = 16;
// Extra resolution for an SVG that is painted upright first and then turned, since turning
// resamples its pixels.
constexpr double kOversampling = 1.3;

struct Size {
    double width;
    double height;
};

template <class T>
using Owned = std::unique_ptr<T, decltype(&g_object_unref)>;

// Declared ahead because the calls form a circle: PaintLayers, PaintLayer, PaintSource and
// PaintLayers again.
void PaintLayers(cairo_t* a_context, const json::object& a_group, Size a_size);

void SetColor(cairo_t* a_context, const std::string& a_text) {
    const Color color = Color::Parse(a_text);
    cairo_set_source_rgb(a_context, color.r, color.g, color.b);
}

/// Makes a picture of `a_content` at the origin as large as fits the box, in its middle.
void Fit(cairo_t* a_context, Size a_content, Size a_box) {
    // The smaller ratio wins, so nothing sticks out. Content of 200 by 100 in a box of 100 by 100
    // is halved to 100 by 50, with 25 left free above and below. The transforms act on the content
    // from the last call to the first: centred on the origin, scaled, then moved to the box's
    // middle.
    const double scale = std::min(a_box.width / a_content.width, a_box.height / a_content.height);
    cairo_translate(a_context, a_box.width / 2, a_box.height / 2);
    cairo_scale(a_context, scale, scale);
    cairo_translate(a_context, -a_content.width / 2, -a_content.height / 2);
}

void PaintBitmap(cairo_t* a_context, const Bitmap& a_bitmap, Size a_box) {
    Fit(a_context, {1.0 * a_bitmap.Width(), 1.0 * a_bitmap.Height()}, a_box);
    cairo_set_source_surface(a_context, a_bitmap.Surface(), 0, 0);
    cairo_paint(a_context);
}

void PaintUprightSvg(cairo_t* a_context, std::string_view a_svg, Size a_box) {
    GError* error = nullptr;
    const Owned<RsvgHandle> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(a_svg.data()), a_svg.size(), &error), g_object_unref);
    const RsvgRectangle viewport{0, 0, a_box.width, a_box.height};
    if (svg && rsvg_handle_render_document(svg.get(), a_context, &viewport, &error))
        return;
    // Getting here means that parsing or rendering failed, and either one has filled in the error.
    // Its message is copied before the error that owns it is freed.
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

/// The SVG library misplaces groups and gradients in a turned or mirrored context, so those get a finished picture.
void PaintSvg(cairo_t* a_context, std::string_view a_svg, Size a_box) {
    cairo_matrix_t matrix;
    cairo_get_matrix(a_context, &matrix);
    // A mirror makes xx negative and a turn makes yx differ from zero, so only upright contexts
    // take the direct way.
    if (matrix.xx > 0 && matrix.yy > 0 && matrix.yx == 0) {
        PaintUprightSvg(a_context, a_svg, a_box);
        return;
    }
    // The length of the transformed x axis is the context's scale, whatever its turn. A box 100
    // wide in a context scaled by 2 gets a picture about 260 pixels wide, which PaintBitmap then
    // fits back into the box.
    const double scale = kOversampling * std::hypot(matrix.xx, matrix.yx);
    const Size size{std::ceil(a_box.width * scale), std::ceil(a_box.height * scale)};
    const Bitmap upright(static_cast<int>(size.width), static_cast<int>(size.height));
    PaintUprightSvg(upright.Context(), a_svg, size);
    PaintBitmap(a_context, upright, a_box);
}

Owned<PangoLayout> LayOut(cairo_t* a_context, const std::string& a_text, const char* a_font) {
    Owned<PangoLayout> layout(pango_cairo_create_layout(a_context), g_object_unref);
    PangoFontDescription* font = pango_font_description_from_string(a_font);
    // The layout keeps a copy of the description, so it can be freed at once.
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    pango_layout_set_text(layout.get(), a_text.c_str(), -1);
    // Pango would draw a placeholder box for a character that no font has; this makes it an error
    // instead.
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0)
        throw std::runtime_error("no installed font has " + a_text);
    return layout;
}

void PaintEmoji(cairo_t* a_context, const std::string& a_emoji, Size a_box) {
    const Bitmap cell(kEmojiCell, kEmojiCell);
    {
        // All threads share Cairo's cache of the font's pictures.
        static std::mutex fontGuard;
        // Covers both layout and drawing, and as the lock is declared before the layout, it is
        // released after the layout is gone. Scaling the finished cell below needs no lock.
        const std::scoped_lock lock(fontGuard);
        const auto layout = LayOut(cell.Context(), a_emoji, kEmojiFont);
        PangoRectangle ink;
        pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
        // Centres the visible ink rather than the layout, whose ink may start at an offset. Ink
        // 120 wide that starts at x = 4 is drawn from (136 - 120) / 2 - 4 = 4, so it covers 8 to
        // 128.
        cairo_move_to(cell.Context(), (kEmojiCell - ink.width) / 2 - ink.x, (kEmojiCell - ink.height) / 2 - ink.y);
        pango_cairo_show_layout(cell.Context(), layout.get());
    }
    PaintBitmap(a_context, cell, a_box);
}

void PaintText(cairo_t* a_context, const json::object& a_layer, Size a_box) {
    // Measuring on a separate bitmap keeps the target's turn and scale out of the text's metrics.
    const Bitmap unscaled(1, 1);
    const auto layout = LayOut(unscaled.Context(), Text(a_layer, "text"), kTextFont);
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
    // Fits the ink, not the line height, so letters without descenders fill the box too. The move
    // that follows takes the ink's corner to the origin, where Fit expects it.
    Fit(a_context, {1.0 * ink.width, 1.0 * ink.height}, a_box);
    cairo_move_to(a_context, -ink.x, -ink.y);
    // The text becomes a path, which stays sharp at any scale.
    pango_cairo_layout_path(a_context, layout.get());
    SetColor(a_context, Text(a_layer, "color", "#ffffff"));
    cairo_fill(a_context);
}

void PaintSource(cairo_t* a_context, const json::object& a_layer, Size a_box) {
    cairo_save(a_context);
    // The first member found decides, so markup wins over emoji, and emoji over text.
    if (a_layer.contains("markup"))
        PaintSvg(a_context, a_layer.at("markup").as_string(), a_box);
    else if (a_layer.contains("emoji"))
        PaintEmoji(a_context, Text(a_layer, "emoji"), a_box);
    else if (a_layer.contains("text"))
        PaintText(a_context, a_layer, a_box);
    else
        PaintLayers(a_context, a_layer, a_box);
    cairo_restore(a_context);
}

void PaintBall(cairo_t* a_context, const json::object& a_layer, Size a_box) {
    // The print is a square as wide as the box in the layer's own units, whatever the context's
    // scale.
    const int side = static_cast<int>(a_box.width);
    const Bitmap print(side, side);
    PaintSource(print.Context(), a_layer, {1.0 * side, 1.0 * side});
    PaintBitmap(a_context, print.Bulged(), a_box);
}

/// Stamps the picture's silhouette all round its place.
void PaintOutline(cairo_t* a_context, cairo_pattern_t* a_picture, const json::object& a_layer) {
    const double width = Number(a_layer, "outline", 0);
    SetColor(a_context, Text(a_layer, "outlineColor", "#ffffff"));
    for (int step = 0; step < kOutlineSteps; ++step) {
        const double angle = 2 * std::numbers::pi * step / kOutlineSteps;
        cairo_save(a_context);
        // Offsets are rounded to whole units: with a width of 4, step 2 points to 45 degrees, and
        // (2.83, 2.83) becomes (3, 3).
        cairo_translate(a_context, std::round(width * std::cos(angle)), std::round(width * std::sin(angle)));
        // Only the picture's alpha counts here; the colour is the one set above.
        cairo_mask(a_context, a_picture);
        cairo_restore(a_context);
    }
}

void PaintLayer(cairo_t* a_context, const json::object& a_layer, Size a_parent) {
    // A layer without a box covers its whole parent.
    const auto box = Numbers(a_layer, "box", {0, 0, a_parent.width, a_parent.height});
    const Size size{box[2], box[3]};

    // The layer is painted apart and blended as one picture, so opacity applies to it as a whole
    // and its overlapping parts do not show through each other. Popping the group also undoes the
    // transforms made inside it.
    cairo_push_group(a_context);
    // Turn and mirror work about the box's middle: the middle is moved to the origin, mirrored,
    // turned and then put in its place, in the reverse order of these calls.
    cairo_translate(a_context, box[0] + size.width / 2, box[1] + size.height / 2);
    cairo_rotate(a_context, Number(a_layer, "turn", 0) * std::numbers::pi / 180);
    cairo_scale(a_context, IsOn(a_layer, "mirror") ? -1 : 1, 1);
    cairo_translate(a_context, -size.width / 2, -size.height / 2);
    if (IsOn(a_layer, "ball"))
        PaintBall(a_context, a_layer, size);
    else
        PaintSource(a_context, a_layer, size);
    const std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)> picture(cairo_pop_group(a_context),
                                                                                     cairo_pattern_destroy);
    cairo_save(a_context);
    // ATOP paints only where the parent group already has something, which clips the layer and its
    // outline to the layers below.
    if (IsOn(a_layer, "inside"))
        cairo_set_operator(a_context, CAIRO_OPERATOR_ATOP);
    // The outline goes first so that the picture covers its inner part. It is stamped at full
    // strength, as the layer's opacity applies only to the paint below.
    if (a_layer.contains("outline"))
        PaintOutline(a_context, picture.get(), a_layer);
    cairo_set_source(a_context, picture.get());
    cairo_paint_with_alpha(a_context, Number(a_layer, "opacity", 1));
    cairo_restore(a_context);
}

void PaintLayers(cairo_t* a_context, const json::object& a_group, Size a_size) {
    // The group's own size sets the units of its children's boxes. A group of size 100 in a box 50
    // wide puts a child's x of 20 at 10. The axes scale separately, so different proportions
    // stretch the picture.
    const auto own = Numbers(a_group, "size", {a_size.width, a_size.height});
    cairo_scale(a_context, a_size.width / own[0], a_size.height / own[1]);
    for (const json::value& layer : a_group.at("layers").as_array())
        PaintLayer(a_context, layer.as_object(), {own[0], own[1]});
}

}  // namespace

Bitmap Paint(const json::object& a_recipe) {
    const auto size = Numbers(a_recipe, "size", {0, 0});
    Bitmap bitmap(static_cast<int>(size[0]), static_cast<int>(size[1]));
    PaintLayer(bitmap.Context(), a_recipe, {size[0], size[1]});
    // Cairo may hold back drawing, so it must be finished before anyone reads the pixels directly.
    cairo_surface_flush(bitmap.Surface());
    return bitmap;
}

}  // namespace Art
