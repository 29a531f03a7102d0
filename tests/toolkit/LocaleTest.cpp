/*
 * Boots the application on devices of different languages and checks which text file is loaded,
 * what is looked up in it and what is stored and logged. The fixture replaces the English file
 * with a tiny one. BootIn restarts the application with a new Locale and waits for its load, so
 * files have to be set or removed before it is called.
 */
#include "toolkit/data/Locale.h"

#include <gmock/gmock.h>

#include "platform/Content.h"
#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "tests/support/Driver.h"
#include "toolkit/core/TimerFormat.h"
#include "toolkit/data/LocaleText.h"

using namespace Orlix;
using Constants::ELang;
using testing::ElementsAre;

namespace {

class Texts : public testing::Test {
protected:
    Texts() {
        // Has a null entry, an empty id and a repeated one, all of which must be passed over: the
        // first SID_HELLO counts. Its text holds a backslash and an N, not a line break.
        SetFile("EN", R"({"langCode": "EN", "data": [
            {"sid": "SID_HELLO", "localeString": "Hello\\Nthere"}, null, {"sid": "", "localeString": "Nameless"},
            {"sid": "SID_HELLO", "localeString": "Second"}]})");
    }

    // Takes effect at the next load, not on texts already loaded.
    void SetFile(const std::string& a_code, std::string a_json) {
        app.ContentFiles().Override("locales/Locale_" + a_code + ".json", std::move(a_json));
    }

    /// Starts the application on a device in that language, and gives what the load reported.
    bool BootIn(ESystemLanguage a_language) {
        app.device->language = a_language;
        app.Restart();
        std::optional<bool> result;
        SceneObject::Create("Locale").Add<Locale>().Init(Unowned([&](bool a_bLoaded) { result = a_bLoaded; }));
        // Before the load is done, an id comes back untouched, with its space. Afterwards, an
        // unknown one comes back trimmed.
        EXPECT_EQ(Locale::GetText(" SID_HELLO"), " SID_HELLO");
        app.Step(3);
        // Throws if the load hasn't reported within the three steps. The callback writes to a
        // local, so it mustn't come later than this.
        return result.value();
    }

    Driver app;
};

}  // namespace

TEST_F(Texts, FollowTheDeviceAtEveryStart) {
    EXPECT_TRUE(BootIn(ESystemLanguage::CHINESE_TRADITIONAL));
    EXPECT_EQ(Locale::Get()->CurrentLanguage, ELang::ZH);
    EXPECT_EQ(app.Prefs().GetInt("LANG"), 12);
    EXPECT_NE(TimerFormat::ShortTime(0), "00m 00s");

    // The language stored by the first start doesn't win over the device, and an unknown one means
    // English.
    EXPECT_TRUE(BootIn(ESystemLanguage::UNKNOWN));
    EXPECT_EQ(Locale::GetText(" SID_HELLO\t"), "Hello\\Nthere");
    EXPECT_EQ(Locale::GetText(" SID_OTHER "), "SID_OTHER");
    EXPECT_EQ(Locale::GetText("SID_OTHER"), "SID_OTHER");
    EXPECT_EQ(Locale::GetText(""), "");
    EXPECT_EQ(TimerFormat::ShortTime(0), "00m 00s");
    // Each id that the file lacks is logged once: the one asked for twice, and the time units'.
    EXPECT_EQ(app.log.Count("Locale_EN has no text SID_OTHER;"), 1);
    EXPECT_EQ(app.log.Count("Locale_EN has no text SID_TIME_FORMAT;"), 1);
    EXPECT_EQ(app.log.Lines().size(), 2u);
}

TEST_F(Texts, FallBackToEnglishWhenAFileIsOfNoUse) {
    // Empty, null, cut short, without data, and with data of the wrong type. The load still
    // reports success, since English steps in, and English is what gets stored.
    for (const char* file :
         {"", "null", R"({"langCode": "FR", "data": [)", R"({"langCode": "XX"})", R"({"data": 1})"}) {
        app.log.Clear();
        SetFile("FR", file);

        EXPECT_TRUE(BootIn(ESystemLanguage::FRENCH)) << file;
        EXPECT_EQ(Locale::Get()->CurrentLanguage, ELang::EN);
        EXPECT_EQ(app.Prefs().GetInt("LANG"), 7);
        EXPECT_THAT(app.log.Errors(), testing::IsSupersetOf({"[ERROR] Can't load Language Data with Lang = FR",
                                                             "Can't load locale FR. Try to load English"}));
    }

    // The last bad French file is still in place, so now neither language loads and ids stand in
    // for their texts.
    app.ContentFiles().Remove("locales/Locale_EN.json");
    EXPECT_FALSE(BootIn(ESystemLanguage::FRENCH));
    EXPECT_EQ(Locale::GetText(" SID_HELLO"), "SID_HELLO");
}

TEST_F(Texts, ChangeLanguageOnlyWhenTheNewOneLoads) {
    SetFile("DE", R"({"langCode": "DE", "data": [{"sid": "SID_HELLO", "localeString": "Hallo"}]})");
    app.ContentFiles().Remove("locales/Locale_IT.json");
    BootIn(ESystemLanguage::ENGLISH);
    std::vector<std::string> heard;
    // Added after BootIn, which creates the Locale that it listens to. The handler looks up a text
    // to show that the new language is in place before the event is raised.
    Locale::Get()->e_onLanguageChangedEvent.Add(Unowned([&] { heard.push_back(Locale::GetText("SID_HELLO")); }));

    for (const ELang lang : {ELang::DE, ELang::IT}) {
        Locale::Get()->ChangeLanguage(lang);
        app.Step(2);
    }
    // Not a language, so it is logged and German stays, just as it does when the Italian file is
    // missing.
    Locale::SetLanguage(ELang::NONE);

    EXPECT_THAT(heard, ElementsAre("Hallo"));
    EXPECT_EQ(Locale::Get()->CurrentLanguage, ELang::DE);
    EXPECT_EQ(app.Prefs().GetInt("LANG"), 10);
    EXPECT_EQ(app.log.Count("Unable to set language: NONE"), 1);
}

TEST_F(Texts, LabelsTranslateThemselvesBeforeTheyAreFirstDrawn) {
    BootIn(ESystemLanguage::ENGLISH);
    const auto makeLabel = [](bool a_bBreaks) -> SceneObject& {
        return Instantiate({"Label", [&](SceneObject& a_object) {
                                a_object.Add<Label>("SID_HELLO");
                                a_object.Add<LocaleText>().checkForNewLine = a_bBreaks;
                            }});
    };
    const Label& broken = makeLabel(true).Require<Label>();
    const Label& raw = makeLabel(false).Require<Label>();
    SceneObject& own = makeLabel(true);
    // The first argument is shown as it is. Although it looks like an id, the step below must not
    // translate it.
    own.Require<LocaleText>().SetText("SID_HELLO", "SID_OWN");

    // Read before any step, so the translation can't have waited for the first frame.
    EXPECT_EQ(broken.Text(), "Hello\nthere");
    app.Step();
    EXPECT_EQ(broken.Text(), "Hello\nthere");
    EXPECT_EQ(raw.Text(), "Hello\\Nthere");
    EXPECT_EQ(own.Require<Label>().Text(), "SID_HELLO");
}

TEST(FormatText, LeavesBadPlaceholdersAsTheyStand) {
    // Doubled braces stand for single ones, so {{0}} comes out as {0} and is not filled in.
    EXPECT_EQ(FormatText("{1} x{0}{0} {{0}}", 2, "Income"), "Income x22 {0}");
    // Unclosed, empty, out of range for one argument, negative, not a number, and too large for an
    // integer.
    for (const char* text : {"{", "}", "{0", "{}", "{1}", "{-1}", "{zero}", "{99999999999999999999999}"})
        EXPECT_EQ(FormatText(text, "unused"), text);
}
