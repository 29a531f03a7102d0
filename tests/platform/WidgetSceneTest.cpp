// One screen with every widget, drawn for real. Its picture is left in the temporary folder as widgets.png.

#include "platform/Assets.h"
#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/Label.h"
#include "platform/Layout.h"
#include "platform/ScrollView.h"
#include "platform/Slider.h"
#include "platform/TextField.h"
#include "platform/Toggle.h"
#include "tests/support/UiFixture.h"

namespace {

// The picture's pixels are compared with these colours exactly, so the parts that are sampled must
// be drawn in them unblended.
constexpr Color kCard = Color::Hex(0x27346F), kWell = Color::Hex(0x101640), kGreen = Color::Hex(0x1E9E5A);

// An empty size is for parts whose size is settled elsewhere, by a grid's cells or by a stretch.
SceneObject& AddPart(SceneObject& a_parent, std::string a_name, Vec2 a_size) {
    SceneObject& part = a_parent.AddChild(std::move(a_name));
    part.Rect().SetSize(a_size);
    return part;
}

SceneObject& AddCard(SceneObject& a_parent, std::string a_name, Vec2 a_size, Color a_color = kCard) {
    SceneObject& card = AddPart(a_parent, std::move(a_name), a_size);
    card.Add<Image>(Assets::GetSprite("UI[Rounded]"), a_color).Sliced(0.6f);
    return card;
}

// The caption stretches with its parent, less the margins, so it also fits cards that are sized
// only later by a grid.
Label& AddCaption(SceneObject& a_parent, std::string a_text) {
    SceneObject& caption = a_parent.AddChild("Caption");
    caption.Rect().Stretch(Margins::Symmetric(24, 8));
    return caption.Add<Label>(std::move(a_text), 44);
}

SceneObject& AddRow(SceneObject& a_page, float a_height) {
    SceneObject& row = AddPart(a_page, "Row", {1000, a_height});
    row.Add<Layout>().Row(20);
    return row;
}

// The texts cover Cyrillic, Devanagari, Japanese, Korean, Chinese and accented Latin. A glyph
// missing from any of them, or a text too long for its card, is caught by the test's check for bad
// labels.
void AddTexts(SceneObject& a_page) {
    SceneObject& grid = AddPart(a_page, "Scripts", {1000, 0});
    // Two cells of 490 and a gap of 20 fill the width of 1000. The height of 0 is replaced by the
    // content's: three rows of 140 with two gaps of 20 make 460.
    grid.Add<Layout>().Grid(2, {490, 140}, {20, 20}).FitContent();
    for (const char* text :
         {"Соединяйте звёзды и открывайте страны", "तारों को जोड़ें और नए देश खोलें", "星をつないで新しい国を解放しよう",
          "별을 연결하고 새로운 나라를 여세요", "连接星星，解锁新的国家", "Yıldızları bağla, größere Länder öffnen"})
        AddCaption(AddCard(grid, "Script", {}), text);

    // Three cards of 320 and two gaps of 20 use up the row's 1000 exactly, so a wider card would
    // not fit.
    SceneObject& row = AddRow(a_page, 90);
    AddCaption(AddCard(row, "Shrunk", {320, 90}), "Einstellungen!");
    // A label that asks for an ellipsis keeps its text size and is not reported as bad when it is
    // cut.
    AddCaption(AddCard(row, "Cut", {320, 90}), "Bartholomew the Third").Ellipsis().Align(Anchor::kLeft);
    AddCaption(AddCard(row, "Outlined", {320, 90}, Color::Hex(0xF2B632)), "12.5K").Outline(5, kWell);
}

void AddImages(SceneObject& a_page) {
    SceneObject& row = AddRow(a_page, 150);
    const SpriteRef coin = Assets::GetSprite("Icons[Coin]");
    AddPart(row, "Aspect", {150, 100}).Add<Image>(coin).KeepAspect();
    AddPart(row, "Tiled", {150, 150}).Add<Image>(coin).Tiled(50);
    AddPart(row, "Radial", {150, 150}).Add<Image>(coin).Filled(EFill::RADIAL).SetFillAmount(0.7f);
    AddPart(row, "Gradient", {150, 150}).Add<Image>().Gradient(kGreen, kCard);

    // White at half opacity over black gives a grey that can be foretold, 127.5 of 255, and the
    // test reads it back. The opacity is set on the group, so the image proves that it is passed
    // down to children.
    SceneObject& backing = AddPart(row, "Backing", {150, 150});
    backing.Add<Image>(Color::Hex(0x000000));
    SceneObject& group = AddPart(backing, "Group", {});
    group.Add<CanvasGroup>().SetAlpha(0.5f);
    AddPart(group, "Faded", {100, 100}).Add<Image>();
}

void AddControls(SceneObject& a_page) {
    SceneObject& row = AddRow(a_page, 120);
    for (const bool bInteractable : {true, false}) {
        SceneObject& button = AddPart(row, "Button", {360, 120});
        button.Add<Image>(Assets::GetSprite("UI[Button]"), kGreen).Sliced();
        button.Add<Button>().SetInteractable(bInteractable);
        AddCaption(button, bInteractable ? "Collect" : "Locked");
    }
    SceneObject& toggle = AddCard(row, "Toggle", {120, 120}, kWell);
    SceneObject& check = AddPart(toggle, "Check", {80, 80});
    check.Add<Image>(Assets::GetSprite("Icons[Check]"));
    // The toggle shows the check mark only while it is on, so the test has to tap it for the mark
    // to be in the picture.
    toggle.Add<Toggle>().m_onView = check;

    SceneObject& bar = AddCard(a_page, "Bar", {1000, 56}, kWell);
    Slider& slider = bar.Add<Slider>();
    // The fill is set 6 in from the bar's edges and the slider then sizes it. At 0.65 it ends
    // about 150 of the bar's 1000 units to the right of the middle.
    slider.m_fillRect = AddCard(bar, "Fill", {}, kGreen).Rect().Stretch(6);
    slider.SetValue(0.65f);

    SceneObject& field = AddCard(a_page, "Field", {1000, 110}, kWell);
    field.Add<TextField>().m_label = AddCaption(field, "");
}

// Eight rows of 140 with seven gaps of 20 make 1260, well over the list's 520, so there are 740 to
// scroll and rows to clip.
void AddList(SceneObject& a_page) {
    SceneObject& list = AddPart(a_page, "List", {1000, 520});
    SceneObject& content = list.Add<ScrollView>().AddContent();
    content.Add<Layout>().Column(20).FitContent();
    for (int place = 1; place <= 8; ++place) {
        SceneObject& row = AddCard(content, fmt::format("Place{}", place), {1000, 140});
        AddCaption(row, fmt::format("Place {}", place)).Align(Anchor::kLeft);
    }
}

// The column places its parts in the order in which they are added.
void BuildPage(SceneObject& a_page) {
    a_page.Rect().Stretch();
    a_page.Add<Layout>().Column(30);
    AddTexts(a_page);
    AddImages(a_page);
    AddList(a_page);
    AddControls(a_page);
}

using WidgetScene = UiFixture;

TEST_F(WidgetScene, IsDrawnInOrderFadedAndClipped) {
    Instantiate({"Page", BuildPage}, screen.Get());
    driver.Tap("Toggle");
    // The field must be tapped before anything is typed, since text reaches a field only while it
    // is being edited.
    driver.Tap("Field");
    driver.Type("Звезда 星");
    // A position of 1 is the top, so 0.9 scrolls by a tenth of 740, which is 74. That is a little
    // over half of the first row's 140.
    driver.Find("List").Require<ScrollView>().SetNormalizedPosition(0.9f);
    driver.SaveScreenshot(testing::TempDir() + "widgets.png");

    const Screenshot shot = driver.display->Capture();
    // The offset is in pixels of the picture, with y upwards, from the object's own point on the
    // screen.
    const auto pixelAt = [&](std::string_view a_path, Vec2 a_offset = Vec2(0)) {
        return shot.At(driver.ScreenPoint(driver.Find(a_path)) + a_offset);
    };
    EXPECT_THAT(driver.BadLabels(), testing::IsEmpty());
    EXPECT_NEAR(pixelAt("Faded").r, 128, 2);
    // The fill's end lies between these two points, so together they pin the slider's value to
    // within ten pixels.
    EXPECT_EQ(pixelAt("Bar", {70, 0}), Rgba::From(kGreen));
    EXPECT_EQ(pixelAt("Bar", {80, 0}), Rgba::From(kWell));
    // The first row is scrolled about half out of the list.
    EXPECT_EQ(pixelAt("Place1", {0, -10}), Rgba::From(kCard));
    // The list's upper edge cuts the row just under its middle, so the card shows below that point
    // and is clipped above it.
    EXPECT_NE(pixelAt("Place1", {0, 8}), Rgba::From(kCard));
}

// The page has to stay on the same pixels wherever the camera is and however far it is zoomed.
// Small rounding errors in following it would show as flickering edges.
TEST_F(WidgetScene, DoesNotShimmerAsTheCameraMoves) {
    Instantiate({"Page", BuildPage}, screen.Get());
    driver.Step();
    const Pixels still = driver.display->Capture().pixels;

    // The uneven factors put the camera at fractional places and sizes, where rounding differs
    // from that of the first picture.
    for (const float step : {1.f, 2.3f, 3.7f}) {
        camera->Object().SetPosition({step * 1.13f, -step * 0.71f, -10});
        camera->SetSize(4 / step);
        driver.Step();
        const Pixels moved = driver.display->Capture().pixels;

        int changed = 0;
        // Only the green channel is compared, and a difference of up to 8 passes, so slight
        // changes of shade are allowed but a shifted edge is not.
        for (std::size_t i = 0; i < still.values.size(); ++i)
            changed += std::abs(still.values[i].g - moved.values[i].g) > 8;
        EXPECT_EQ(changed, 0) << "at step " << step;
    }
}

}  // namespace
