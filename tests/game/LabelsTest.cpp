#include <gmock/gmock.h>

#include "platform/Label.h"
#include "platform/Scenes.h"
#include "tests/support/game/GameDriver.h"
#include "tests/support/game/Screens.h"
#include "toolkit/data/Locale.h"

using namespace testing;

namespace {

class Labels : public TestWithParam<ESystemLanguage> {};

TEST_P(Labels, FitAndAreTranslatedOnEveryScreen) {
    for (const Screen& screen : AllScreens()) {
        SCOPED_TRACE(screen.name);
        GameDriver game;
        game.device->language = GetParam();
        game.frameSeconds = 0.1;
        game.UseMap(CountriesInAColumn({0, 0, 0, 1}));
        screen.open(game);

        ASSERT_EQ(Orlix::Locale::Get()->CurrentLanguage, Orlix::Locale::SystemLanguageToStr(GetParam()));
        EXPECT_TRUE(game.Find(screen.landmark).IsActive());
        EXPECT_THAT(game.BadLabels(), IsEmpty());
        for (const Label* label : Scenes::FindAll<Label>())
            EXPECT_THAT(label->Text(), Not(AnyOf(HasSubstr("SID_"), HasSubstr("{0}"))));
        EXPECT_THAT(game.log.Errors(), IsEmpty());
    }
}

using enum ESystemLanguage;
INSTANTIATE_TEST_SUITE_P(In, Labels,
                         Values(ENGLISH, RUSSIAN, TURKISH, SPANISH, PORTUGUESE, INDONESIAN, FRENCH, JAPANESE, ITALIAN,
                                GERMAN, HINDI, CHINESE, KOREAN),
                         [](const auto& a_info) {
                             return std::string(EnumName(Orlix::Locale::SystemLanguageToStr(a_info.param)));
                         });

}  // namespace
