/*
 * Lays out short texts with the real typesetter and checks the resulting blocks by their
 * measurements, flags and rasterized pixels. Expected widths are taken from other layouts instead
 * of being written as numbers, while line height is fixed at 50 units. Caret positions and byte
 * offsets are checked against each other in both directions.
 */
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/desktop/PangoTypesetter.h"
#include "platform/draw/Pixels.h"

namespace {

class Typesetting : public testing::Test {
protected:
    std::shared_ptr<const TextBlock> LayOut(std::string_view a_text, const TextStyle& a_style = {}) {
        return typesetter.LayOut(a_text, a_style);
    }

    PangoTypesetter typesetter;
};

TEST_F(Typesetting, EveryScriptHasItsGlyphsAndTheSameLineHeight) {
    for (const char* text : {"", "İşığı Größe", "Собрать", "इकट्ठा करें", "集める", "수집하기", "收集"}) {
        EXPECT_EQ(LayOut(text)->MissingGlyphs(), 0) << text;
        EXPECT_EQ(LayOut(text)->Size().y, 50) << text;
    }
    // The last code point is for private use, so it has no standard glyph; the letter before it
    // isn't counted.
    EXPECT_EQ(LayOut("a\U0010FFFD")->MissingGlyphs(), 1);
}

TEST_F(Typesetting, HanCharactersTakeTheFormOfTheLanguage) {
    const auto pictureIn = [&](const char* a_language) {
        // The language has to be set before the layout, since one code point serves both forms and
        // the text alone can't choose.
        typesetter.SetLanguage(a_language);
        return LayOut("直")->Rasterize({50, 50}, {0, 0}, 1, 0, EGlyphs::PLAIN).values;
    };
    EXPECT_FALSE(pictureIn("JA") == pictureIn("ZH"));
}

TEST_F(Typesetting, GlyphsInColourArePaintedApartFromThoseToBeTinted) {
    const struct {
        const char* text;
        EGlyphs glyphs;
        bool bPainted;
    } cases[] = {
        {"🙂", EGlyphs::COLORED, true}, {"🙂", EGlyphs::SHAPES, true}, {"🙂", EGlyphs::PLAIN, false},
        {"a", EGlyphs::COLORED, false}, {"a", EGlyphs::SHAPES, true},  {"a", EGlyphs::PLAIN, true},
    };
    for (const auto& row : cases) {
        const Pixels picture = LayOut(row.text)->Rasterize({60, 60}, {0, 0}, 1, 0, row.glyphs);
        EXPECT_EQ(std::ranges::any_of(picture.values, [](Rgba a_pixel) { return a_pixel.a > 0; }), row.bPainted)
            << row.text << " " << static_cast<int>(row.glyphs);
    }
    // The loop can't tell an empty buffer from a fully transparent one, so this checks that no
    // pixels are returned at all.
    EXPECT_TRUE(LayOut("a")->Rasterize({60, 60}, {0, 0}, 1, 0, EGlyphs::COLORED).values.empty());
}

TEST_F(Typesetting, MarkupAndBrokenBytesAreShownAsTheyAre) {
    EXPECT_GT(LayOut("<b>a</b>")->Size().x, 4 * LayOut("a")->Size().x);
    // The literal is split because a hex escape would otherwise take the following b as another
    // digit.
    EXPECT_EQ(LayOut("a\xFF"
                     "b")
                  ->Size(),
              LayOut("a\uFFFD"
                     "b")
                  ->Size());
}

TEST_F(Typesetting, WrapsBetweenWordsAndEndsInAnEllipsis) {
    // Two words fit on a line, so five words need 2 + 2 + 1, three lines; a limit of 2 cuts that
    // short with an ellipsis. A limit of 0 means none. Han text may wrap between characters
    // without counting as a broken word.
    const float width = LayOut("night night")->Size().x;
    const struct {
        const char* text;
        int maxLines, lines;
        bool bEllipsized, bBreaksWords;
    } cases[] = {
        {"night night", 1, 1, false, false},
        {"night night night night night", 0, 3, false, false},
        {"night night night night night", 2, 2, true, false},
        {"one\ntwo\nthree", 2, 2, true, false},
        {"nightnightnight", 0, 2, false, true},
        {"星星星星星星星星", 0, 2, false, false},
        {"इकट्ठा करें इकट्ठा करें इकट्ठा करें", 1, 1, true, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        const auto block = LayOut(row.text, {.wrapWidth = width, .maxLines = row.maxLines});
        EXPECT_EQ(block->LineCount(), row.lines);
        EXPECT_EQ(block->IsEllipsized(), row.bEllipsized);
        EXPECT_EQ(block->BreaksWords(), row.bBreaksWords);
        EXPECT_EQ(block->MissingGlyphs(), 0);
        EXPECT_LE(block->Size().x, width + 0.1f);
    }
}

TEST_F(Typesetting, TheCaretFollowsCharactersAndAlignment) {
    const std::string text = "длинная\nда";
    const auto block = LayOut(text, {.align = ETextAlign::RIGHT});
    // The longer first line spans the whole block, so even right-aligned it starts at x 0. Lines
    // run downwards into negative y.
    EXPECT_EQ(block->CaretAt(0), (Rect{{0, -50}, {0, 0}}));
    EXPECT_NEAR(block->CaretAt(text.size()).min.x, block->Size().x, 0.01f);
    EXPECT_EQ(block->CaretAt(text.size()).min.y, -100);
    // Each Cyrillic letter takes two bytes: the first line ends at 14, the newline fills that
    // byte, and the second runs from 15 to 19. The nudge to the right puts the point inside the
    // following character, or just past the line's end.
    for (const std::size_t byte : {0, 2, 14, 15, 17, 19})
        EXPECT_EQ(block->ByteAt(block->CaretAt(byte).Center() + Vec2(1, 0)), byte);
}

}  // namespace
