/*
 * Tells the player in a small window why the game cannot start: its data is in use or cannot be
 * reached. ShowWhyItCannotRun picks the texts, Page lays them out and says how high the window
 * must be, and RunWindow opens it and handles events until it is dismissed. Every change of look
 * paints the whole picture anew with Cairo, and Present copies it to the window's surface. A text
 * that is not found falls back to English and then to words given in the code, and a display that
 * fails ends the matter quietly.
 */
#include "platform/desktop/RefusalWindow.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <SDL.h>
#include <SDL_syswm.h>
#include <pango/pangocairo.h>

#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Preferences.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/EndingSignals.h"
#include "platform/desktop/Owned.h"
#include "platform/desktop/PangoTypesetter.h"
#include "platform/desktop/Paths.h"
#include "platform/desktop/SdlVideo.h"

namespace {

// Looks one text up by its sid in the locale file of that code. A file that cannot be read or
// parsed, and a sid that is not there, all give nullopt, so that the caller can try the next
// language.
std::optional<std::string> TextIn(std::string_view a_code, std::string_view a_sid) {
    const std::optional<std::string> file =
        ReadFile(Paths::Content() / "locales" / ("Locale_" + std::string(a_code) + ".json"));
    if (!file)
        return std::nullopt;
    try {
        const Json locale = Json::Parse(*file);
        const Json* rows = locale.Find("data");
        // A file without "data" counts as one with no rows.
        for (const Json& row : rows ? rows->Values() : std::vector<Json>()) {
            // A row that lacks either field, or has something other than a string in it, is passed
            // over.
            const Json *sid = row.Find("sid"), *text = row.Find("localeString");
            if (sid && text && sid->Kind() == Json::EKind::STRING && sid->As<std::string>() == a_sid &&
                text->Kind() == Json::EKind::STRING)
                return text->As<std::string>();
        }
    } catch (const JsonError&) {
        // Then the file is of no help, and English may be.
    }
    return std::nullopt;
}

/// In the player's language, or else in English, or else a_otherwise.
std::string StartText(std::string_view a_sid, ESystemLanguage a_language, std::string a_otherwise) {
    return TextIn(LocaleCode(a_language), a_sid).value_or(TextIn("EN", a_sid).value_or(std::move(a_otherwise)));
}

// The game's look, in the pixels of a window of its own.
struct Rgb {
    // Each part runs from 0 to 1, as Cairo takes them.
    double r, g, b, a = 1;
};
constexpr Rgb Hex(std::uint32_t a_rgb, double a_alpha = 1) {
    // The shift binds before the mask: 0x52ecb8 >> 16 & 0xFF is 0x52, so its red is 82 / 255,
    // about 0.32.
    return {(a_rgb >> 16 & 0xFF) / 255., (a_rgb >> 8 & 0xFF) / 255., (a_rgb & 0xFF) / 255., a_alpha};
}
constexpr Rgb kNight = Hex(0x070a22), kSky = Hex(0x1a2156), kPanel = Hex(0x1d2458), kRim = Hex(0x8f9dff, 0.42);
constexpr Rgb kSheen = Hex(0x6f6cf0, 0.2), kText = Hex(0xf5f7ff), kMutedText = Hex(0xb6bff2);
constexpr Rgb kButton = Hex(0x52ecb8), kButtonLit = Hex(0x8af5d1), kButtonLip = Hex(0x2fa882);
constexpr Rgb kButtonText = Hex(0x06302b);

constexpr int kWidth = 560;
// The margin lies round the panel and the padding inside it, so 560 - 2 * (24 + 36) leaves 440
// pixels for the texts.
constexpr double kMargin = 24, kPadding = 36, kRadius = 28, kGap = 16;
// The button's height includes the lip that shows below its face.
constexpr double kButtonWidth = 260, kButtonHeight = 64, kLip = 5;
constexpr double kTitleSize = 30, kBodySize = 21, kCaptionSize = 15, kButtonSize = 24;

void SetColor(cairo_t* a_cairo, const Rgb& a_color) {
    cairo_set_source_rgba(a_cairo, a_color.r, a_color.g, a_color.b, a_color.a);
}

// Only adds the outline to the path; the caller fills or strokes it. The corners go clockwise from
// the top right, and Cairo draws the straight sides between one arc and the next. The radius may
// be at most half the shorter side.
void RoundedRectangle(cairo_t* a_cairo, double a_x, double a_y, double a_width, double a_height, double a_radius) {
    // Without this, a line would run from the current point to the first corner.
    cairo_new_sub_path(a_cairo);
    cairo_arc(a_cairo, a_x + a_width - a_radius, a_y + a_radius, a_radius, -M_PI / 2, 0);
    cairo_arc(a_cairo, a_x + a_width - a_radius, a_y + a_height - a_radius, a_radius, 0, M_PI / 2);
    cairo_arc(a_cairo, a_x + a_radius, a_y + a_height - a_radius, a_radius, M_PI / 2, M_PI);
    cairo_arc(a_cairo, a_x + a_radius, a_y + a_radius, a_radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(a_cairo);
}

/// The texts of the window, laid out once at its width.
class Page {
public:
    Page(const std::string& a_language, const std::string& a_title, const std::string& a_body,
         const std::string& a_detail, const std::string& a_button)
        : m_context(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
        // Must come before the layouts: Layout reads the language back from the context to choose
        // the fonts.
        pango_context_set_language(m_context.get(), pango_language_from_string(a_language.c_str()));
        const double textWidth = kWidth - 2 * (kMargin + kPadding);
        m_title = Layout(a_title, kTitleSize, true, textWidth);
        m_body = Layout(a_body, kBodySize, false, textWidth);
        m_detail = Layout(a_detail, kCaptionSize, false, textWidth);
        m_button = Layout(a_button, kButtonSize, true, kButtonWidth - 2 * kGap);
    }

    // Adds up what Draw and Button use, so a change of spacing there belongs here too. Texts 40,
    // 60 and 40 high give 388: the button then starts at 388 - 24 - 36 - 64 = 264, which is two
    // gaps below the end of the last text at 232.
    int Height() const {
        return static_cast<int>(std::ceil(2 * (kMargin + kPadding) + HeightOf(m_title) + kGap + HeightOf(m_body) +
                                          kGap + HeightOf(m_detail) + 2 * kGap + kButtonHeight));
    }
    /// In the window's pixels, from its top left.
    SDL_Rect Button(int a_windowHeight) const {
        // Counted from the bottom, while the texts run down from the top. Draw paints by this
        // rectangle and RunWindow tests the pointer against it, so the two agree as long as both
        // give the same height.
        return {static_cast<int>((kWidth - kButtonWidth) / 2),
                static_cast<int>(a_windowHeight - kMargin - kPadding - kButtonHeight), static_cast<int>(kButtonWidth),
                static_cast<int>(kButtonHeight)};
    }

    void Draw(cairo_t* a_cairo, int a_height, bool a_bButtonLit) const {
        const Owned<cairo_pattern_t, cairo_pattern_destroy> sky(cairo_pattern_create_linear(0, 0, 0, a_height));
        cairo_pattern_add_color_stop_rgb(sky.get(), 0, kSky.r, kSky.g, kSky.b);
        cairo_pattern_add_color_stop_rgb(sky.get(), 1, kNight.r, kNight.g, kNight.b);
        cairo_set_source(a_cairo, sky.get());
        cairo_paint(a_cairo);
        // Drawn before the panel, which covers the stars that fall behind it.
        DrawFarStars(a_cairo, a_height);

        const double panelWidth = kWidth - 2 * kMargin, panelHeight = a_height - 2 * kMargin;
        RoundedRectangle(a_cairo, kMargin, kMargin, panelWidth, panelHeight, kRadius);
        SetColor(a_cairo, kPanel);
        // The path is kept for the sheen and then for the rim, whose stroke clears it at last.
        cairo_fill_preserve(a_cairo);
        // The sheen fades out halfway down the panel. Beyond its end the gradient goes on with its
        // last colour, which is fully transparent.
        const Owned<cairo_pattern_t, cairo_pattern_destroy> sheen(
            cairo_pattern_create_linear(0, kMargin, 0, kMargin + panelHeight / 2));
        cairo_pattern_add_color_stop_rgba(sheen.get(), 0, kSheen.r, kSheen.g, kSheen.b, kSheen.a);
        cairo_pattern_add_color_stop_rgba(sheen.get(), 1, kSheen.r, kSheen.g, kSheen.b, 0);
        cairo_set_source(a_cairo, sheen.get());
        cairo_fill_preserve(a_cairo);
        SetColor(a_cairo, kRim);
        cairo_set_line_width(a_cairo, 2);
        cairo_stroke(a_cairo);

        double y = kMargin + kPadding;
        // The layouts go in by address, since their owners cannot be copied.
        for (const auto& [layout, color] : {std::pair{&m_title, kText}, {&m_body, kText}, {&m_detail, kMutedText}}) {
            SetColor(a_cairo, color);
            cairo_move_to(a_cairo, kMargin + kPadding, y);
            pango_cairo_show_layout(a_cairo, layout->get());
            y += HeightOf(*layout) + kGap;
        }

        const SDL_Rect button = Button(a_height);
        // The lip and the face have the same shape, 59 pixels high with half circles for ends. The
        // face is painted second and 5 pixels higher, so that just the lower edge of the lip
        // shows.
        RoundedRectangle(a_cairo, button.x, button.y + kLip, button.w, button.h - kLip, (button.h - kLip) / 2.);
        SetColor(a_cairo, kButtonLip);
        cairo_fill(a_cairo);
        RoundedRectangle(a_cairo, button.x, button.y, button.w, button.h - kLip, (button.h - kLip) / 2.);
        SetColor(a_cairo, a_bButtonLit ? kButtonLit : kButton);
        cairo_fill(a_cairo);
        // Centred by its ink, as scripts sit differently within their lines.
        PangoRectangle ink, logical;
        pango_layout_get_pixel_extents(m_button.get(), &ink, &logical);
        SetColor(a_cairo, kButtonText);
        // Cairo starts at the layout's top, so the empty space above the ink is taken off: ink 20
        // high that begins 8 down starts at (59 - 20) / 2 - 8 = 11.5 below the button's top.
        // Across, the layout centres its own lines.
        cairo_move_to(a_cairo, button.x + kGap, button.y + (button.h - kLip - ink.height) / 2. - ink.y);
        pango_cairo_show_layout(a_cairo, m_button.get());
    }

private:
    using OwnedLayout = Owned<PangoLayout, g_object_unref>;

    // The size and the width are in pixels. Pango centres and wraps the lines within that width,
    // so each layout is drawn from the left edge of its column.
    OwnedLayout Layout(const std::string& a_text, double a_size, bool a_bBold, double a_width) const {
        OwnedLayout layout(pango_layout_new(m_context.get()));
        const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        // The language decides which Han typeface stands in the list.
        pango_font_description_set_family(font.get(), PangoTypesetter::Families(Language()).c_str());
        pango_font_description_set_absolute_size(font.get(), a_size * PANGO_SCALE);
        pango_font_description_set_weight(font.get(), a_bBold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_layout_set_font_description(layout.get(), font.get());
        pango_layout_set_width(layout.get(), static_cast<int>(a_width * PANGO_SCALE));
        // An address or a folder has no spaces to break at.
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
        pango_layout_set_text(layout.get(), a_text.c_str(), static_cast<int>(a_text.size()));
        return layout;
    }

    std::string Language() const { return pango_language_to_string(pango_context_get_language(m_context.get())); }

    static double HeightOf(const OwnedLayout& a_layout) {
        int width = 0, height = 0;
        pango_layout_get_pixel_size(a_layout.get(), &width, &height);
        return height;
    }

    static void DrawFarStars(cairo_t* a_cairo, int a_height) {
        // The seed is the same each time, so the stars keep their places when the window is
        // painted again, as it is when the button lights up.
        std::uint32_t seed = 0x9e3779b9;
        const auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            // The upper 24 bits, divided by 2^24, give a number from 0 to just under 1. The lower
            // bits of such a generator repeat too soon to be of use.
            return (seed >> 8) / double(1 << 24);
        };
        for (int i = 0; i < 70; ++i) {
            // The draws happen in the order written, so another order would give another sky.
            // Radii run from 0.5 to 1.5 pixels, and alphas from 0.3 to 0.9.
            const double x = next() * kWidth, y = next() * a_height, radius = 0.5 + next(), alpha = 0.3 + 0.6 * next();
            cairo_arc(a_cairo, x, y, radius, 0, 2 * M_PI);
            cairo_set_source_rgba(a_cairo, 0.9, 0.93, 1, alpha);
            cairo_fill(a_cairo);
        }
    }

    Owned<PangoContext, g_object_unref> m_context;
    OwnedLayout m_title, m_body, m_detail, m_button;
};

void Present(SDL_Window* a_window, const Page& a_page, bool a_bButtonLit) {
    // Asked for at each painting, because a change of the window's size makes the old surface
    // invalid. It belongs to the window and is not freed here.
    SDL_Surface* target = SDL_GetWindowSurface(a_window);
    if (!target)
        return;
    const Owned<cairo_surface_t, cairo_surface_destroy> picture(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, target->w, target->h));
    {
        // The context is gone before the picture is flushed and its pixels are read.
        const Owned<cairo_t, cairo_destroy> cairo(cairo_create(picture.get()));
        a_page.Draw(cairo.get(), target->h, a_bButtonLit);
    }
    cairo_surface_flush(picture.get());
    // Cairo's pixels are 32-bit words of 0xXXRRGGBB, as SDL's RGB888.
    const Owned<SDL_Surface, SDL_FreeSurface> source(
        SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(picture.get()), target->w, target->h, 32,
                                           cairo_image_surface_get_stride(picture.get()), SDL_PIXELFORMAT_RGB888));
    // The blit converts to the window's own format. The source only borrows Cairo's pixels; as it
    // is declared after the picture, it is released before it.
    if (source && SDL_BlitSurface(source.get(), nullptr, target, nullptr) == 0)
        SDL_UpdateWindowSurface(a_window);
}

bool Inside(const SDL_Rect& a_rect, int a_x, int a_y) {
    const SDL_Point point{a_x, a_y};
    // The right and bottom edges do not count: a button from 150 that is 260 wide holds x = 409
    // but not 410.
    return SDL_PointInRect(&point, &a_rect);
}

/// Whether another program has destroyed the window, which SDL does not tell of by itself.
bool IsDestroyed(const SDL_Event& a_event, SDL_Window* a_window) {
    SDL_SysWMinfo info;
    // SDL needs to know the version of the structure that it is to fill in.
    SDL_VERSION(&info.version);
    // The subsystems are compared first, since the X11 part of each union means something only
    // under X11. The last test leaves out the destruction of other windows.
    return a_event.syswm.msg->subsystem == SDL_SYSWM_X11 && SDL_GetWindowWMInfo(a_window, &info) &&
           info.subsystem == SDL_SYSWM_X11 && a_event.syswm.msg->msg.x11.event.type == DestroyNotify &&
           a_event.syswm.msg->msg.x11.event.xdestroywindow.window == info.info.x11.window;
}

/// Until the player closes it, or a signal asks for the end. The window is only a message, so it closes as well when
/// another program destroys it; the X errors that its calls meet afterwards are only noted (DisplayLoss).
void RunWindow(const std::string& a_title, const Page& a_page) {
    // Declared before the window, so that it outlives it.
    const SdlVideo video;
    // SDL does not deliver these events by default, and IsDestroyed depends on them.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    // The window's own pixels, with no renderer: one would close the window and open another as soon as it was drawn,
    // and would need OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const int height = a_page.Height();
    const SdlVideo::Window window(SDL_CreateWindow(a_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                   kWidth, height, SDL_WINDOW_SHOWN));
    if (!window)
        return;
    SDL_RaiseWindow(window.get());

    const SDL_Rect button = a_page.Button(height);
    // Whether the pointer is over the button, and whether the last press of a mouse button was a
    // left one on it.
    bool bLit = false, bPressed = false;
    Present(window.get(), a_page, bLit);
    for (SDL_Event event; EndingSignals::Caught() == 0;) {
        // A signal does not end the wait, so it lasts at most 100 milliseconds before the loop
        // asks for one again.
        if (!SDL_WaitEventTimeout(&event, 100))
            continue;
        switch (event.type) {
            case SDL_QUIT:
                return;
            case SDL_SYSWMEVENT:
                if (IsDestroyed(event, window.get()))
                    return;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE)
                    return;
                // What was shown may be lost, or the surface may have a new size, so the page is
                // painted again.
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    Present(window.get(), a_page, bLit);
                break;
            case SDL_KEYDOWN:
                if (const SDL_Keycode key = event.key.keysym.sym;
                    key == SDLK_ESCAPE || key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_RETURN2)
                    return;
                break;
            case SDL_MOUSEMOTION:
                // Painted only when the pointer enters or leaves the button, not at every
                // movement.
                if (const bool bOver = Inside(button, event.motion.x, event.motion.y); bOver != bLit) {
                    bLit = bOver;
                    Present(window.get(), a_page, bLit);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                bPressed = event.button.button == SDL_BUTTON_LEFT && Inside(button, event.button.x, event.button.y);
                break;
            case SDL_MOUSEBUTTONUP:
                // A click counts when it both began and ended on the button, so the player can
                // still slide off it to change their mind.
                if (bPressed && event.button.button == SDL_BUTTON_LEFT &&
                    Inside(button, event.button.x, event.button.y))
                    return;
                bPressed = false;
                break;
            default:
                break;
        }
    }
}

}  // namespace

void ShowWhyItCannotRun(const std::exception& a_reason) {
    const auto* inUse = dynamic_cast<const DataInUseError*>(&a_reason);
    const auto* denied = dynamic_cast<const DataAccessError*>(&a_reason);
    // Other errors get no window. Past this point at least one of the two pointers is set.
    if (!inUse && !denied)
        return;

    const ESystemLanguage language = DesktopDevice().Language();
    std::string code(LocaleCode(language));
    // Locale files are named with capitals, as in "EN", while language tags for Pango are in small
    // letters. The inner cast matters because tolower is undefined for a negative char.
    for (char& letter : code)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // The test of denied comes first, so inUse is followed only where it is not null.
    const char* why = denied                                                     ? "SID_CANNOT_RUN_NO_ACCESS"
                      : inUse->Holder() == DataInUseError::EHolder::ANOTHER_COPY ? "SID_CANNOT_RUN_ANOTHER_COPY"
                                                                                 : "SID_CANNOT_RUN_ANOTHER_PROGRAM";

    const std::string title = StartText("SID_CANNOT_RUN_TITLE", language, "Tamberquill");
    // Where no locale has the sentence, the exception's own message takes its place. The small
    // print names the place and, when access was denied, the reason on a line below.
    const Page page(code, title, StartText(why, language, a_reason.what()),
                    denied ? denied->Place() + "\n" + denied->Reason() : inUse->Place(),
                    StartText("SID_CANNOT_RUN_CLOSE", language, "OK"));
    try {
        RunWindow(title, page);
    } catch (const std::exception&) {
        // No display: the line on the standard error stream is all that can be said.
    }
}
