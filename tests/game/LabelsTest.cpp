/*
 * Opens each listed screen in a range of languages and window shapes, and checks that its labels
 * fit, are translated and have their placeholders filled. Language and window come from the test
 * parameter, the screens from a shared list, so a screen added to that list is covered without a
 * change here.
 */
#include <gmock/gmock.h>

#include "platform/Label.h"
#include "platform/Scenes.h"
#include "tests/support/game/GameDriver.h"
#include "tests/support/game/Screens.h"
#include "toolkit/data/Locale.h"

using namespace testing;

namespace {

/// The window of the smallest phone that the game is laid out for, one as tall as the tallest, and a landscape one.
constexpr Vec2Int kWindows[] = {{540, 960}, {540, 1260}, {1280, 720}};

class Labels : public TestWithParam<std::tuple<ESystemLanguage, Vec2Int>> {};

TEST_P(Labels, FitAndAreTranslatedOnEveryScreen) {
    const auto [language, window] = GetParam();
    for (const Screen& screen : AllScreens()) {
        SCOPED_TRACE(screen.name);
        // A new driver for each screen, so nothing carries over from the one before. Language,
        // window and map must be set before the screen is opened, as opening it starts the game.
        GameDriver game;
        game.device->language = language;
        game.display->size = window;
        game.frameSeconds = 0.1;
        game.UseMap(CountriesInAColumn({0, 0, 0, 1}));
        screen.open(game);

        // Without this check a fallback to another language could pass all the checks on labels.
        ASSERT_EQ(Orlix::Locale::Get()->CurrentLanguage, Orlix::Locale::SystemLanguageToStr(language));
        EXPECT_TRUE(game.Find(screen.landmark).IsActive());
        EXPECT_THAT(game.BadLabels(), IsEmpty());
        for (const Label* label : Scenes::FindAll<Label>())
            EXPECT_THAT(label->Text(), Not(AnyOf(HasSubstr("SID_"), HasSubstr("{0}"))));
        EXPECT_THAT(game.log.Errors(), IsEmpty());
    }
}

using enum ESystemLanguage;
// Thirteen languages on three windows make 39 tests, each of which goes through all screens.
INSTANTIATE_TEST_SUITE_P(In, Labels,
                         Combine(Values(ENGLISH, RUSSIAN, TURKISH, SPANISH, PORTUGUESE, INDONESIAN, FRENCH, JAPANESE,
                                        ITALIAN, GERMAN, HINDI, CHINESE, KOREAN),
                                 ValuesIn(kWindows)),
                         [](const auto& a_info) {
                             // The name joins language and size, such as an ending of _540x960,
                             // because each parameter needs a name of its own.
                             const Vec2Int window = std::get<1>(a_info.param);
                             return fmt::format("{}_{}x{}",
                                                EnumName(Orlix::Locale::SystemLanguageToStr(std::get<0>(a_info.param))),
                                                window.x, window.y);
                         });

}  // namespace
