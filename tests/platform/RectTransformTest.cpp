/*
 * Checks the arithmetic that ties a rectangle to its parent, a screen canvas to its window and a
 * layout to its children. The tests build objects under the fixture's screen, change something and
 * compare sizes and positions. Direct changes to a rectangle are read back with no frame in
 * between, while a new window size or a layout is read after a step of the driver. Both suite
 * names are aliases of one fixture.
 */
#include "platform/Layout.h"
#include "tests/support/UiFixture.h"

namespace {

using Rectangles = UiFixture;
using Layouts = UiFixture;

TEST_F(Rectangles, FollowTheirParentAtOnce) {
    SceneObject& panel = AddBox(*screen, "Panel", {0, 0}, {400, 200});
    SceneObject& inner = panel.AddChild("Inner");
    SceneObject& corner = inner.AddChild("Corner");
    inner.Rect().Stretch({.left = 10, .bottom = 20, .right = 30, .top = 40});
    corner.Rect().SetPivot(Anchor::kTopRight).Place(Anchor::kTopRight, {-5, -5}, {50, 50});
    // The size is the panel's less the margins: 400 - 10 - 30 and 200 - 20 - 40. The position runs
    // from pivot to pivot, here both centres: 10 + 360 / 2 - 400 / 2 = -10.
    EXPECT_THAT(inner.Rect().Size(), IsAbout(360, 140));
    EXPECT_THAT(inner.LocalPosition(), IsAbout(-10, -10));

    panel.Rect().SetPivot(Anchor::kBottomLeft).SetSize({600, 300});

    // Positions now count from the panel's bottom left corner, so x is 10 + 560 / 2 = 290. The
    // corner box sits 5 inside the inner one: 560 / 2 - 5 = 275.
    EXPECT_THAT(inner.Rect().Size(), IsAbout(560, 240));
    EXPECT_THAT(inner.LocalPosition(), IsAbout(290, 140));
    EXPECT_THAT(corner.LocalPosition(), IsAbout(275, 115));
}

TEST_F(Rectangles, AgreeWithTheirObjectThroughMovesAndNewParents) {
    SceneObject& small = AddBox(*screen, "Small", {0, 0}, {100, 100});
    SceneObject& large = AddBox(*screen, "Large", {0, 0}, {500, 500});
    SceneObject& pin = small.AddChild("Pin");
    pin.Rect().SetAnchor(Anchor::kTop);

    TweenLocalMove(pin, {10, 20, 0}, 0.1f);
    driver.Advance(0.2);
    EXPECT_THAT(pin.Rect().AnchoredPosition(), IsAbout(10, -30));

    pin.SetParent(&large, EKeep::LOCAL);
    // LOCAL keeps the anchored position, not the local one: -30 from an anchor that is now at 500
    // / 2 gives 220. WORLD then keeps the place, so the anchored y becomes 220 - 50.
    EXPECT_THAT(pin.LocalPosition(), IsAbout(10, 220));
    pin.SetParent(&small, EKeep::WORLD);
    EXPECT_THAT(pin.Rect().AnchoredPosition(), IsAbout(10, 170));

    TweenAnchoredX(pin.Rect(), -40, 0.1f);
    driver.Advance(0.2);
    EXPECT_THAT(pin.LocalPosition(), IsAbout(-40, 220));
}

TEST_F(Rectangles, OfAScreenCanvasStayPutWhateverTheCameraAndTheWindowDo) {
    const auto build = [](SceneObject& a_hud) {
        a_hud.Add<Canvas>();
        a_hud.AddChild("Bar").Rect().Stretch(100);
        a_hud.Child(0).AddChild("Coin").Rect().SetPivot(Anchor::kTopLeft).Place(Anchor::kTopLeft, {0, 0}, {80, 80});
    };
    SceneObject& hud = Instantiate({"Hud", build});
    const auto coinOnScreen = [&] {
        return camera->WorldToScreen({driver.Find("Coin").Rect().WorldBounds().Center(), 0});
    };
    // The coin's centre is 100 + 40 = 140 units from the left and the top. At half a pixel to the
    // unit that is 70 pixels, and 960 - 70 = 890.
    EXPECT_THAT(coinOnScreen(), IsAbout(70, 890));

    camera->SetSize(1.3f);
    TweenMove(camera->Object(), {3, -2, -10}, 1);
    driver.Advance(0.5);
    EXPECT_THAT(coinOnScreen(), IsAbout(70, 890));

    driver.display->size = {800, 480};
    driver.Step();
    EXPECT_THAT(hud.Rect().Size(), IsAbout(3200, 1920));
    EXPECT_THAT(coinOnScreen(), IsAbout(35, 445));

    driver.LoseFocus();
    driver.display->size = {270, 960};
    driver.Step();
    // Here the width sets the scale: 270 / 1080 is a quarter of a pixel to the unit, so the height
    // is 960 * 4. The canvas follows the window even without focus.
    EXPECT_THAT(hud.Rect().Size(), IsAbout(1080, 3840));
}

TEST_F(Layouts, CloseTheGapOfAHiddenChildAndFitTheRest) {
    SceneObject& column = AddBox(*screen, "Column", {0, 0}, {300, 0});
    column.Rect().SetPivot(Anchor::kTop);
    column.Add<Layout>().Column(10).Pad(Margins::All(20)).Align(Anchor::kLeft).FitContent();
    SceneObject& first = AddBox(column, "First", {0, 0}, {100, 50});
    SceneObject& row = AddBox(column, "Row", {0, 0}, {0, 80});
    row.Add<Layout>().Row(4).FitContent();
    AddBox(row, "Icon", {0, 0}, {60, 60});
    SceneObject& price = AddBox(row, "Price", {0, 0}, {100, 60});

    driver.Step();
    EXPECT_THAT(column.Rect().Size(), IsAbout(300, 20 + 50 + 10 + 80 + 20));
    EXPECT_THAT(first.LocalPosition(), IsAbout(-80, -45));
    // The row fits its own content, 60 + 4 + 100 = 164, so its centre is 82 from the padded left
    // edge at -150 + 20.
    EXPECT_THAT(row.LocalPosition(), IsAbout(-130 + 82, -120));
    EXPECT_THAT(price.LocalPosition(), IsAbout(32, 0));

    first.SetActive(false);
    driver.Step();
    EXPECT_THAT(column.Rect().Size(), IsAbout(300, 120));
    EXPECT_THAT(row.LocalPosition(), IsAbout(-48, -60));
}

TEST_F(Layouts, FillAGridFromTheTopLeftInSiblingOrder) {
    SceneObject& grid = AddBox(*screen, "Grid", {0, 0}, {400, 0});
    grid.Add<Layout>().Grid(2, {100, 50}, {20, 10}).FitContent();
    for (const char* name : {"A", "B", "C"})
        AddBox(grid, name);
    driver.Find("C").SetSiblingIndex(0);
    driver.Step();

    EXPECT_THAT(grid.Rect().Size(), IsAbout(400, 110));
    // Two cells and their gap take 220 of the 400 and are centred: -110 + 50 = -60. B, alone in
    // the second row, still starts at the left.
    EXPECT_THAT(driver.Find("C").LocalPosition(), IsAbout(-60, 30));
    EXPECT_THAT(driver.Find("A").LocalPosition(), IsAbout(60, 30));
    EXPECT_THAT(driver.Find("B").LocalPosition(), IsAbout(-60, -30));
    EXPECT_THAT(driver.Find("B").Rect().Size(), IsAbout(100, 50));
}

}  // namespace
