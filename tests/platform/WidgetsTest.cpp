/*
 * Labels, sliders, toggles and text fields are driven through a simulated screen, and their state,
 * their reports and what the driver sees of them are checked. Label tests measure a text once and
 * then give it shares of that width, so they do not hang on the font's exact measures. The typing
 * tests share one field and collect the text with which each edit ends. There an edit has to be
 * opened by a tap before keys have any effect.
 */
#include <cmath>

#include "platform/CanvasGroup.h"
#include "platform/Label.h"
#include "platform/Slider.h"
#include "platform/TextField.h"
#include "platform/Toggle.h"
#include "tests/support/UiFixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Widgets : public UiFixture {
protected:
    // The text size of 40 is what later checks compare with to tell whether a label has shrunk.
    Label& AddLabel(std::string a_text, Vec2 a_room) {
        SceneObject& object = screen->AddChild("Label");
        object.Rect().SetSize(a_room);
        return object.Add<Label>(std::move(a_text), 40);
    }
};

TEST_F(Widgets, ALabelWrapsThenShrinksThenIsCutShortAndSaysSo) {
    Label& label = AddLabel("Link the stars", {1000, 200});
    const float width = label.Block().Size().x;

    // There is height to spare, so the label wraps to a second line and keeps its size.
    label.Rect().SetWidth(width * 0.8f);
    EXPECT_EQ(label.Block().LineCount(), 2);
    EXPECT_EQ(label.Block().Style().size, 40);

    // A height of 45 has no room for two lines at full size, so the text goes on one line and
    // shrinks to fit the width: 40 × 0.8 = 32.
    label.Rect().SetHeight(45);
    EXPECT_EQ(label.Block().LineCount(), 1);
    EXPECT_NEAR(label.Block().Style().size, 32, 1.5);
    EXPECT_THAT(driver.BadLabels(), IsEmpty());

    // Fitting this width on one line would take a size of about 16. Shrinking stops before that,
    // so the text is cut, and the driver reports it because nobody asked for the cut.
    label.Rect().SetWidth(width * 0.4f);
    EXPECT_TRUE(label.Block().IsEllipsized());
    EXPECT_LE(label.Block().Size().x, width * 0.4f + 1);
    EXPECT_THAT(driver.BadLabels(), ElementsAre(HasSubstr("Screen/Label overflows")));

    label.Ellipsis();
    EXPECT_EQ(label.Block().Style().size, 40);
    EXPECT_THAT(driver.BadLabels(), IsEmpty());
}

TEST_F(Widgets, ALabelShrinksRatherThanBreakAWordAndCanHugItsText) {
    Label& label = AddLabel("Einstellungen", {0, 300});
    const float width = label.Block().Size().x;
    // A single word has no place to wrap, so it must stay on one line although there is height for
    // more.
    label.Rect().SetWidth(width * 0.8f);
    EXPECT_EQ(label.Block().LineCount(), 1);

    // The argument is the most the label may take, and a shorter text gets just its own width.
    label.FitWidth(width + 20);
    EXPECT_NEAR(label.Rect().Size().x, width, 0.01);
    label.SetText("Einstellungen öffnen");
    // The longer text may take any width from the old one up to the limit, 20 more. The middle of
    // that range, give or take 10.5, allows half a unit of rounding.
    EXPECT_NEAR(label.Rect().Size().x, width + 10, 10.5);
    EXPECT_FALSE(label.Overflows());
}

TEST_F(Widgets, TheDriverSeesOnlyShownLabelsAndNoticesAMissingGlyph) {
    // The code point is for private use and not expected in the font. The tag before it must come
    // back as plain text.
    AddLabel("<b>\U0010FFFD", {400, 60});
    // This label and the next two are hidden in different ways: switched off, fully transparent
    // and moved off the screen.
    AddLabel("Off", {400, 60}).Object().SetActive(false);
    AddLabel("Faded", {400, 60}).Object().Add<CanvasGroup>().SetAlpha(0);
    AddLabel("Slid away", {400, 60}).Rect().SetAnchoredPosition({0, 1100});

    EXPECT_THAT(driver.VisibleTexts(), ElementsAre("<b>\U0010FFFD"));
    EXPECT_THAT(driver.BadLabels(), ElementsAre(HasSubstr("lacks a glyph")));
}

TEST_F(Widgets, ASliderShowsItsShareOfTheRange) {
    SceneObject& bar = AddBox(*screen, "Bar", {0, 0}, {400, 40});
    Slider& slider = bar.Add<Slider>();
    slider.m_fillRect = bar.AddChild("Fill").Rect().Stretch();
    slider.m_fillImage = bar.Require<Image>();
    slider.SetRange(0, 100);

    // 25 of 100 fills a quarter of the 400, while 140 and -3 are held to the ends of the range.
    // NaN would pass through an ordinary clamp, since its comparisons are false, and has to count
    // as empty.
    for (const auto& [value, width] : {std::pair{25.f, 100}, {140.f, 400}, {-3.f, 0}, {std::nanf(""), 0}}) {
        slider.SetValue(value);
        EXPECT_THAT(slider.m_fillRect->Size(), IsAbout(width, 40));
        EXPECT_THAT(slider.m_fillRect->AnchoredPosition(), IsAbout(0, 0));
        EXPECT_FLOAT_EQ(slider.m_fillImage->FillAmount(), width / 400.f);
    }
}

TEST_F(Widgets, AToggleFlipsItsViewsAndReportsChanges) {
    Toggle& toggle = AddBox(*screen, "Toggle").Add<Toggle>();
    toggle.m_onView = toggle.Object().AddChild("On");
    toggle.m_offView = toggle.Object().AddChild("Off");
    std::vector<bool> reports;
    toggle.e_onValueChanged.Add(Unowned([&](bool a_bOn) { reports.push_back(a_bOn); }));

    driver.Tap("Toggle");
    // The tap has already switched it on, so setting it on again changes nothing and must not be
    // reported.
    toggle.SetOn(true);
    EXPECT_TRUE(toggle.m_onView->IsActive() && !toggle.m_offView->IsActive());
    driver.Tap("Toggle");
    EXPECT_THAT(reports, ElementsAre(true, false));
}

class Typing : public UiFixture {
protected:
    Typing() {
        const auto build = [](SceneObject& a_field) {
            a_field.Rect().SetSize({600, 100});
            a_field.Add<Image>();
            a_field.AddChild("Text").Rect().Stretch();
            a_field.Add<TextField>().m_label = a_field.Child(0).Add<Label>();
        };
        // The field is made by a builder, and what it hands to its end-of-edit handler is kept in
        // the order in which edits end.
        field = Instantiate({"Field", build}, screen.Get()).Require<TextField>();
        field->e_onEndEdit.Add(Unowned([this](const std::string& a_text) { ended.push_back(a_text); }));
    }

    // The application's end finishes an edit too, and the handler must still have its list.
    void TearDown() override { driver.Kill(); }

    std::vector<std::string> ended;
    Ref<TextField> field;
};

TEST_F(Typing, EditsWholeCharactersOfAnyScript) {
    field->m_characterLimit = 5;
    // Nothing is being edited yet, so these letters must be lost.
    driver.Type("unheard");
    driver.Tap("Field");
    // The line break, the stray byte FF and the two bytes of an unfinished three-byte character
    // are dropped, and the moon after them survives whole.
    driver.Type("Я\n星\xFF\xE6\x98🌙");
    EXPECT_EQ(field->Text(), "Я星🌙");

    driver.PressKey(EEditKey::LEFT);
    driver.PressKey(EEditKey::BACKSPACE);
    // The caret is before the moon, where one BACKSPACE has removed the whole star. Two characters
    // are left, so three more fit and the "bc" is refused.
    driver.Type("한글abc");
    EXPECT_EQ(field->Text(), "Я한글a🌙");

    driver.PressKey(EEditKey::DELETE);
    // The first DELETE took the moon and there is nothing after the caret for this one, so it must
    // change nothing.
    driver.PressKey(EEditKey::DELETE);
    // The tap puts the caret before the first character, so BACKSPACE has nothing to remove and
    // the mark goes in front.
    driver.Tap(kMiddle - Vec2(140, 0));
    driver.PressKey(EEditKey::BACKSPACE);
    driver.Type("!");
    EXPECT_THAT(driver.VisibleTexts(), ElementsAre("!Я한글a"));
}

TEST_F(Typing, EveryWayOfLeavingEndsTheEditOnce) {
    // Destroying the field has to come last, because the other ways need it alive for the next
    // tap.
    const std::function<void()> ways[] = {
        [&] { driver.PressKey(EEditKey::ENTER); },       [&] { driver.Tap(Vec2(20, 20)); },
        [&] { driver.LoseFocus(), driver.GainFocus(); }, [&] { screen->SetActive(false), screen->SetActive(true); },
        [&] { field->Object().DestroyNow(); },
    };
    for (const auto& leave : ways) {
        driver.Tap("Field");
        driver.Type("a");
        EXPECT_TRUE(Pointer::WantsText());
        leave();
        EXPECT_FALSE(Pointer::WantsText());
    }
    // The text stays in the field between edits, so each round adds one letter. A way that ended
    // its edit twice would show as a repeated entry.
    EXPECT_THAT(ended, ElementsAre("a", "aa", "aaa", "aaaa", "aaaaa"));
}

}  // namespace
