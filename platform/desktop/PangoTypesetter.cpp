/*
 * Lays each text out in a Pango context that holds the fonts, the size and the rendering options
 * for one language. LayOut makes a new context when the language has changed; blocks made before
 * keep the old one alive.
 */
#include "platform/desktop/PangoTypesetter.h"

#include "platform/desktop/PangoTextBlock.h"

namespace {

// Chinese, Japanese and Korean draw many shared characters differently, so the language picks the
// typeface. Case does not matter, but the whole code must match: "JA" does and "ja-JP" does not.
const char* HanFamily(const std::string& a_language) {
    if (g_ascii_strcasecmp(a_language.c_str(), "ja") == 0)
        return "Noto Sans CJK JP";
    if (g_ascii_strcasecmp(a_language.c_str(), "ko") == 0)
        return "Noto Sans CJK KR";
    return "Noto Sans CJK SC";
}

}  // namespace

// Blocks keep the context that they were laid out in, so one is never changed: it would throw their lines away.
struct PangoTypesetter::Fonts {
    explicit Fonts(std::string a_language)
        : language(std::move(a_language)), context(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        // Hinting and rounding would fit the glyphs to the pixels of kEm, and the misfit would
        // show at other sizes.
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options.get());
        pango_context_set_round_glyph_positions(context.get(), false);
        pango_context_set_language(context.get(), pango_language_from_string(language.c_str()));

        const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        pango_font_description_set_family(font.get(), Families(language).c_str());
        // An absolute size does not depend on the screen's resolution.
        pango_font_description_set_absolute_size(font.get(), PangoTextBlock::kEm);
        pango_context_set_font_description(context.get(), font.get());
    }

    std::string language;
    Owned<PangoContext, g_object_unref> context;
};

PangoTypesetter::PangoTypesetter() = default;

std::string PangoTypesetter::Families(const std::string& a_language) {
    return std::string(PangoTextBlock::kMainFamily) + ",Noto Sans,Noto Sans Devanagari," + HanFamily(a_language);
}

// Defined here, where Fonts is complete, as its unique_ptr needs.
PangoTypesetter::~PangoTypesetter() = default;

std::shared_ptr<const TextBlock> PangoTypesetter::LayOut(std::string_view a_text, const TextStyle& a_style) {
    if (!m_fonts || m_fonts->language != Language())
        m_fonts = std::make_unique<Fonts>(Language());
    return std::make_shared<PangoTextBlock>(*m_fonts->context, a_text, a_style);
}
