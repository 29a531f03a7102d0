#pragma once

#include <string>

#include "platform/Text.h"

/// Lays text out with Pango, in Comfortaa with the Noto fonts behind it.
class PangoTypesetter : public Typesetter {
public:
    PangoTypesetter();
    ~PangoTypesetter() override;

    std::shared_ptr<const TextBlock> LayOut(std::string_view a_text, const TextStyle& a_style) override;

    /// The font families that texts in that language (a code such as "ja") are set in, best first, for Pango.
    static std::string Families(const std::string& a_language);

private:
    struct Fonts;

    std::unique_ptr<Fonts> m_fonts;  // For the language of the last layout.
};
