/*
 * Paints scenes and checks the pixels, or counts the work that painting costs. A test places
 * renderers in front of a camera that makes one world unit one pixel, then either captures the
 * screen and compares single points, or paints the draw list into a surface that only counts.
 * Points on a capture are measured from the bottom left, while rows of a picture count from the
 * top. Renderers stay in the scene between captures, so a test can change one and look again.
 */
#include <gmock/gmock.h>

#include "platform/Assets.h"
#include "platform/Camera.h"
#include "platform/Content.h"
#include "platform/ShapeRenderer.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/draw/DrawList.h"
#include "platform/draw/Surface.h"
#include "platform/draw/Triangulate.h"
#include "tests/support/Driver.h"

namespace {

constexpr Rgba kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// Allows each channel to be off by 3, for rounding in blending and scaling, and does not compare
// alpha. The plus signs make the channels print as numbers and not as characters.
MATCHER_P(Looks, a_expected, "") {
    *result_listener << "which is " << +arg.r << ", " << +arg.g << ", " << +arg.b;
    return std::abs(arg.r - a_expected.r) <= 3 && std::abs(arg.g - a_expected.g) <= 3 &&
           std::abs(arg.b - a_expected.b) <= 3;
}

/// One pixel to the unit, with its pivot at the bottom left. The function is given the column and the row from the top.
SpriteRef Picture(Vec2Int a_size, const std::function<Rgba(int, int)>& a_pixelAt, SpriteBorder a_border = {}) {
    Pixels pixels(a_size);
    for (int y = 0; y < a_size.y; ++y) {
        for (int x = 0; x < a_size.x; ++x)
            pixels.At(x, y) = a_pixelAt(x, y);
    }
    return std::make_shared<Sprite>("", SpriteInfo{a_size, 1, Vec2(0), a_border}, [pixels] { return pixels; });
}

SpriteRef Plain(Rgba a_color) {
    return Picture({20, 20}, [a_color](int, int) { return a_color; });
}

// Lets a test paint by hand from within the scene. The function must be set before the first
// capture, since calling an empty one throws.
class Scribble : public Renderer {
public:
    std::function<void(Painter&, const SceneObject&)> m_paint;

    void Paint(Painter& a_painter) override { m_paint(a_painter, Object()); }
};

// Draws nothing and counts what it is asked to do: new textures, changes to existing ones, draw
// calls and vertices.
class CountingSurface : public Surface {
public:
    TextureRef Upload(const Pixels&, EFilter) override {
        ++uploads;
        return std::make_shared<Texture>();
    }
    void Overwrite(const Texture&, Vec2Int, const Pixels&) override { ++overwrites; }
    void Begin(Color, Color) override {}
    void SetClip(Vec2Int, Vec2Int) override {}
    void Draw(const Texture*, std::span<const Vertex> a_vertices, std::span<const int>) override {
        ++draws;
        vertices += a_vertices.size();
    }
    void Present() override {}

    int uploads = 0, overwrites = 0, draws = 0;
    std::size_t vertices = 0;
};

/// A black screen of 200 by 100 pixels, on which world units are pixels.
class Drawing : public testing::Test {
protected:
    Drawing() {
        driver.display->size = {200, 100};
        driver.Start();
        camera = SceneObject::Create("Camera").Add<Camera>();
        camera->m_topColor = camera->m_bottomColor = Color::Hex(0);
        // The size is half the visible height, so 50 shows 100 units on 100 pixels, and the
        // position below puts the world's origin at the bottom left corner.
        camera->SetSize(50);
        camera->Object().SetPosition({100, 50, -10});
    }

    template <class T>
    static T& Place(Vec2 a_at) {
        SceneObject& object = SceneObject::Create("Thing");
        object.SetPosition({a_at, 0});
        return object.Add<T>();
    }
    static SpriteRenderer& Show(SpriteRef a_sprite, Vec2 a_at) {
        auto& renderer = Place<SpriteRenderer>(a_at);
        renderer.m_sprite = std::move(a_sprite);
        return renderer;
    }
    static Scribble& Write(std::string_view a_text, const TextStyle& a_style, Vec2 a_at,
                           Color a_color = Color::White()) {
        auto& scribble = Place<Scribble>(a_at);
        // The text is laid out once here and kept by the painting function, so later captures
        // paint the same block again.
        scribble.m_paint = [text = Service<Typesetter>().LayOut(a_text, a_style), a_color](Painter& a_painter,
                                                                                           auto& a_object) {
            a_painter.DrawText(a_object, Vec2(0), *text, a_color);
        };
        return scribble;
    }
    Screenshot Look() { return driver.display->Capture(); }

    Driver driver;
    Ref<Camera> camera;
};

TEST_F(Drawing, TheCameraRelatesTheWorldToTheScreen) {
    camera->SetSize(2);
    camera->Object().SetPosition({1, 1, -10});
    // Half the height is now 2 units, so a unit is 25 pixels. The point is 2 right of and 1 above
    // the camera: 100 + 50 and 50 + 25. Its depth does not matter.
    EXPECT_EQ(camera->WorldToScreen({3, 2, 5}), Vec2(150, 75));
    EXPECT_EQ(camera->ScreenToWorld({0, 0}), Vec3(-3, -1, -10));

    camera->m_topColor = Color::Hex(0xFF0000);
    camera->m_bottomColor = Color::Hex(0x0000FF);
    EXPECT_THAT(Look().At({5, 99}), Looks(kRed));
    EXPECT_THAT(Look().At({5, 0}), Looks(kBlue));

    camera->Object().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    // With no camera a default view is used, centred on the origin with 10 pixels to the unit, so
    // a height of 5 reaches the top edge.
    EXPECT_EQ(View::Current().WorldToScreen({0, 5}), Vec2(100, 100));
}

TEST_F(Drawing, OrdersBySortingOrderThenDepthThenAge) {
    SpriteRenderer& red = Show(Plain(kRed), {0, 0});
    SpriteRenderer& green = Show(Plain(kGreen), {0, 0});
    // Painting once without red and switching it on again must not make it the newer one: age
    // counts from creation, so green stays on top.
    red.SetEnabled(false);
    Look();
    red.SetEnabled(true);
    EXPECT_THAT(Look().At({5, 5}), Looks(kGreen));

    // The camera looks from -10, so a smaller z is nearer and covers green in spite of its age.
    // The sorting order set next outweighs depth in turn.
    red.Object().SetPosition({0, 0, -1});
    EXPECT_THAT(Look().At({5, 5}), Looks(kRed));
    green.m_sortingOrder = 1;
    EXPECT_THAT(Look().At({5, 5}), Looks(kGreen));
    green.Object().SetActive(false);
    EXPECT_THAT(Look().At({5, 5}), Looks(kRed));
    red.Object().DestroyNow();
    EXPECT_THAT(Look().At({5, 5}), Looks(kBlack));
}

TEST_F(Drawing, TurnsTintsAndBlendsSprites) {
    const SpriteRef redOverBlue = Picture({20, 20}, [](int, int a_row) { return a_row < 10 ? kRed : kBlue; });
    Show(redOverBlue, {0, 0});
    // The turn is anticlockwise about the bottom left corner, so the upper, red half lands on x
    // from 30 to 40 and the blue half on 40 to 50.
    Show(redOverBlue, {50, 0}).Object().SetRotation(EulerRotation({0, 0, 90}));
    Show(Plain(kRed), {100, 0});
    Show(Plain(kWhite), {100, 0}).m_color = {0, 1, 0, 0.5f};
    Show(Plain(kRed), {150, 0});
    Show(Plain(kGreen), {150, 0}).m_blend = EBlend::ADDITIVE;

    const Screenshot shot = Look();
    EXPECT_THAT(shot.At({5, 15}), Looks(kRed));
    EXPECT_THAT(shot.At({5, 5}), Looks(kBlue));
    EXPECT_THAT(shot.At({35, 5}), Looks(kRed));
    EXPECT_THAT(shot.At({45, 5}), Looks(kBlue));
    // White tinted green at half opacity over red leaves half of each, while the additive sprite
    // below adds its full green to the red and gives yellow.
    EXPECT_THAT(shot.At({105, 5}), Looks(Rgba{128, 128, 0}));
    EXPECT_THAT(shot.At({155, 5}), Looks(Rgba{255, 255, 0}));
}

TEST_F(Drawing, SlicesTilesAndFills) {
    // The picture's outer 4 pixels are red, but its border is 6, so a slice holds 4 red and 2 blue
    // pixels. This shows whether slices keep their size: at 3 it is red, at 4 blue.
    const auto isFrame = [](int a_x, int a_y) { return std::min(a_x, a_y) < 4 || std::max(a_x, a_y) >= 16; };
    const SpriteRef framed =
        Picture({20, 20}, [&](int a_x, int a_y) { return isFrame(a_x, a_y) ? kRed : kBlue; }, {6, 6, 6, 6});
    const SpriteRef striped = Picture({10, 10}, [](int a_x, int) { return a_x < 5 ? kRed : kGreen; });
    const Rect bar{{0, 0}, {100, 40}}, thinBar{{0, 0}, {100, 6}}, square{{0, 0}, {40, 40}};
    const struct {
        const char* name;
        SpriteRef sprite;
        Rect rect;
        SpriteStyle style;
        std::vector<std::pair<Vec2, Rgba>> expected;
    } cases[] = {
        {"sliced",
         framed,
         bar,
         {.mode = EDrawMode::SLICED},
         {{{3, 20}, kRed}, {{4, 20}, kBlue}, {{96, 20}, kRed}, {{50, 35}, kBlue}}},
        {"thicker", framed, bar, {.mode = EDrawMode::SLICED, .detailScale = 2}, {{{6, 20}, kRed}, {{10, 20}, kBlue}}},
        {"squeezed",
         framed,
         thinBar,
         {.mode = EDrawMode::SLICED},
         {{{1, 3}, kRed}, {{2, 3}, kBlue}, {{50, 6}, kBlack}}},
        {"tiled",
         striped,
         {{0, 0}, {27, 25}},
         {.mode = EDrawMode::TILED},
         {{{12, 22}, kRed}, {{17, 2}, kGreen}, {{24, 2}, kRed}, {{26, 2}, kGreen}, {{27, 2}, kBlack}}},
        {"from the left", striped, bar, {.fillAmount = 0.3f}, {{{29, 5}, kRed}, {{30, 5}, kBlack}}},
        {"from the top",
         striped,
         bar,
         {.fill = EFill::FROM_TOP, .fillAmount = 0.25f},
         {{{80, 30}, kGreen}, {{80, 29}, kBlack}}},
        {"radial",
         striped,
         square,
         {.fill = EFill::RADIAL, .fillAmount = 0.625f},
         {{{38, 38}, kGreen}, {{38, 1}, kGreen}, {{10, 4}, kRed}, {{4, 10}, kBlack}}},
    };

    auto& scribble = Place<Scribble>({0, 0});
    for (const auto& row : cases) {
        // The row is captured by reference, which works because the capture below paints before
        // the loop moves on.
        scribble.m_paint = [&](Painter& a_painter, auto& a_object) {
            a_painter.DrawSprite(a_object, row.rect, *row.sprite, row.style);
        };
        const Screenshot shot = Look();
        for (const auto& [point, color] : row.expected)
            EXPECT_THAT(shot.At(point), Looks(color)) << row.name << " at " << point.x << ", " << point.y;
    }
}

// Covers the part of a rectangle that each fill leaves. Shares are held between 0 and 1, so -1
// from the right leaves a strip of no width at the right edge. A radial fill is not a rectangle,
// so it keeps the whole bar here.
TEST(Fills, ShowTheirShareFromTheirSideAndNeverLessThanNothingOrMoreThanAll) {
    const Rect bar{{0, 0}, {100, 10}};
    const struct {
        EFill fill;
        float share;
        Rect shown;
    } cases[] = {
        {EFill::FROM_LEFT, 0.75f, {{0, 0}, {75, 10}}},
        {EFill::FROM_RIGHT, 0.25f, {{75, 0}, {100, 10}}},
        {EFill::FROM_BOTTOM, 0.5f, {{0, 0}, {100, 5}}},
        {EFill::FROM_TOP, 0.25f, {{0, 7.5f}, {100, 10}}},
        {EFill::FROM_LEFT, 1.5f, bar},
        {EFill::FROM_RIGHT, -1, {{100, 0}, {100, 10}}},
        {EFill::FROM_TOP, -0.5f, {{0, 10}, {100, 10}}},
        {EFill::RADIAL, 0.5f, bar},
    };
    for (const auto& [fill, share, shown] : cases)
        EXPECT_EQ(FilledPart(bar, fill, share), shown) << static_cast<int>(fill) << " at " << share;
}

TEST_F(Drawing, APanelsMiddleLooksTheSameWhetherOrNotItNeedsItsTexture) {
    // The level becomes the alpha of white, so what lies behind the panel shows through.
    const auto grey = [](int a_level) { return Rgba::From(Color::White().WithAlpha(a_level / 255.f)); };
    // The bent gradient is continuous but changes slope: at row 30 both formulas give 190, then it
    // falls by 1 a row and not by 2. A check of the two ends alone would take it for an even
    // gradient.
    const std::pair<const char*, std::function<Rgba(int, int)>> middles[] = {
        {"opaque", [](int, int) { return kBlue; }},
        {"clear", [](int, int) { return Rgba(); }},
        {"a bent gradient", [&](int, int a_y) { return grey(a_y < 30 ? 250 - 2 * a_y : 220 - a_y); }},
        {"stripes", [&](int, int a_y) { return grey(a_y % 4 < 2 ? 200 : 20); }},
        {"a gradient sideways", [&](int a_x, int) { return grey(2 * a_x); }},
    };

    Show(Plain(kGreen), {40, 40});
    SpriteRenderer& panel = Show(nullptr, {0, 0});
    panel.m_color = {1, 0.5f, 1, 1};
    for (const auto& [name, pixelAt] : middles) {
        // The size is not set, so the panel is drawn at the picture's own size. There, slicing
        // moves nothing, and the simple drawing shows what the sliced one must look like. The
        // green square behind reveals a wrong alpha.
        panel.m_sprite = Picture({90, 90}, pixelAt, {10, 20, 5, 15});
        panel.m_drawMode = EDrawMode::SIMPLE;
        const Pixels textured = Look().pixels;
        panel.m_drawMode = EDrawMode::SLICED;
        const auto isAlike = [](Rgba a_left, Rgba a_right) { return Difference(a_left, a_right) <= 3; };
        EXPECT_TRUE(std::ranges::equal(Look().pixels.values, textured.values, isAlike)) << name;
    }
}

TEST_F(Drawing, SmallSpritesShareATextureWithoutBleedingAndLeaveTheirRoomToOthers) {
    const auto plain = [](Rgba a_color) { return Picture({10, 10}, [a_color](int, int) { return a_color; }); };
    SpriteRenderer &left = Show(plain(kRed), {0, 0}), &right = Show(plain(kGreen), {100, 0});
    // Ten pixels are stretched over a hundred, so smoothing at the edges would pull in the colours
    // of neighbours in the shared texture. The points checked lie right on the seam between the
    // two sprites.
    left.m_size = right.m_size = Vec2(100);
    Look();
    // The red picture is released here, and the blue one must not show its remains.
    left.m_sprite = plain(kBlue);
    const Screenshot shot = Look();
    EXPECT_THAT(shot.At({99, 99}), Looks(kBlue));
    EXPECT_THAT(shot.At({100, 0}), Looks(kGreen));

    CountingSurface surface;
    constexpr int kMoreThanATextureHolds = 200;
    for (int frame = 0; frame < kMoreThanATextureHolds; ++frame) {
        // Every frame replaces a picture of 100 by 100, which adds up to two million pixels. A
        // single upload means that the room of released pictures is used again, and one draw a
        // frame means that left and right share a texture.
        left.m_sprite = Picture({100, 100}, [](int, int) { return kRed; });
        DrawList::Get().Paint(surface);
    }
    EXPECT_EQ(surface.uploads, 1);
    EXPECT_EQ(surface.draws, kMoreThanATextureHolds);
}

TEST_F(Drawing, AShrunkenSpriteIsAveragedAndNotSampled) {
    auto& stripes = Show(Picture({256, 256}, [](int a_x, int) { return a_x % 4 == 0 ? kWhite : kBlack; }), {0, 0});
    stripes.m_size = Vec2(23);
    const Screenshot shot = Look();
    // Each screen pixel covers about 11 columns, a quarter of them white, so the average is 255 /
    // 4, or 64. Picking single columns would give black or white.
    for (int x = 0; x < 23; ++x)
        EXPECT_THAT(shot.At({x, 10}), Looks(Rgba{64, 64, 64})) << x;

    stripes.m_size.reset();
    EXPECT_THAT(Look().At({4, 10}), Looks(kWhite)) << "it is sharp again at its full size";
}

TEST_F(Drawing, AMostlyClearSpriteIsDrawnInPatchesAndLosesNothing) {
    // Stars are blocks of 6 by 6 pixels, one in every 78 columns and 54 rows, so nearly all of the
    // picture is clear.
    const auto isStar = [](int a_x, int a_y) { return a_x / 6 % 13 == 2 && a_y / 6 % 9 == 4; };
    SpriteRenderer& field =
        Show(Picture({512, 512}, [&](int a_x, int a_y) { return isStar(a_x, a_y) ? kWhite : Rgba(); }), {-400, -450});
    field.m_drawMode = EDrawMode::TILED;
    // The tiled area begins 400 left of and 450 below the screen, so the screen covers columns 400
    // to 599 and crosses the seam at 512 in both directions.
    field.m_size = Vec2(700);

    const Pixels expected = [&] {
        Pixels pixels({200, 100});
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 200; ++x)
                pixels.At(x, 99 - y) = isStar((x + 400) % 512, 511 - (y + 450) % 512) ? kWhite : kBlack;
        }
        return pixels;
    }();
    EXPECT_TRUE(Look().pixels.values == expected.values);

    CountingSurface surface;
    DrawList::Get().Paint(surface);
    // Four tiles meet on the screen, and drawn whole they would need 16 vertices. More than that
    // shows that they were split into patches.
    EXPECT_GT(surface.vertices, 4 * 4u);
}

TEST_F(Drawing, ClipsAndOpacitiesNestAndEndWithAFailedRenderer) {
    Place<Scribble>({0, 0}).m_paint = [](Painter& a_painter, const SceneObject& a_object) {
        // The two clips overlap only from 30 to 50 across and 10 to 20 up, and two halves of
        // opacity make a quarter: 255 / 4 is 64. None of the four is taken back before the throw,
        // so the red sprite painted afterwards shows whether they ended with the renderer.
        a_painter.PushClip(a_object, {{10, 10}, {50, 30}});
        a_painter.PushClip(a_object, {{30, 0}, {90, 20}});
        a_painter.PushOpacity(0.5f);
        a_painter.PushOpacity(0.5f);
        a_painter.FillRect(a_object, {{0, 0}, {200, 100}}, Color::White());
        throw std::runtime_error("spilt");
    };
    Show(Plain(kRed), {150, 50});

    const Screenshot shot = Look();
    EXPECT_THAT(shot.At({30, 10}), Looks(Rgba{64, 64, 64}));
    EXPECT_THAT(shot.At({49, 19}), Looks(Rgba{64, 64, 64}));
    for (const Vec2 outside : {Vec2(29, 15), Vec2(50, 15), Vec2(40, 9), Vec2(40, 20)})
        EXPECT_THAT(shot.At(outside), Looks(kBlack));
    EXPECT_THAT(shot.At({155, 55}), Looks(kRed));
    EXPECT_EQ(driver.log.TakeExceptions().size(), 1u);
}

TEST_F(Drawing, AConcaveShapeIsFilledWithinItsOutlineAndBrighterAtTheEdge) {
    // The ring includes a point in the middle of a straight side and repeats its first point at
    // the end, and neither may disturb the filling.
    ShapeRenderer::Ring horseshoe{{10, 10},  {50, 10}, {190, 10}, {190, 90}, {130, 90},
                                  {130, 40}, {70, 40}, {70, 90},  {10, 90},  {10, 10}};
    auto& shape = Place<ShapeRenderer>({0, 0.5f});
    shape.m_color = Color::Hex(0x204060);
    shape.m_glowWidth = 12;
    // The second pass reverses the ring, as the result must not depend on its direction.
    for (int winding = 0; winding < 2; ++winding) {
        shape.SetOutline({horseshoe});
        const Screenshot shot = Look();
        EXPECT_THAT(shot.At({40, 60}), Looks(Rgba{0x20, 0x40, 0x60}));
        EXPECT_THAT(shot.At({160, 60}), Looks(Rgba{0x20, 0x40, 0x60}));
        // This point lies in the notch, just above its floor at 40.5, so the glow must not spill
        // outside. The two points below it get brighter as they near the edge.
        EXPECT_THAT(shot.At({100, 43}), Looks(kBlack));
        EXPECT_GT(shot.At({100, 37}).b, 0x70);
        EXPECT_GT(shot.At({100, 40}).b, 0xC0);
        std::ranges::reverse(horseshoe);
    }
}

TEST_F(Drawing, TrianglesCoverEveryCountryOfEveryMapExactly) {
    // Sums cross products around the ring, which gives twice the area. Doubles keep the sum exact
    // enough for large coordinates, and the absolute value makes the direction irrelevant.
    const auto areaOf = [](const ShapeRenderer::Ring& a_ring) {
        double twice = 0;
        for (std::size_t i = 0; i < a_ring.size(); ++i) {
            const Vec2 from = a_ring[i], to = a_ring[(i + 1) % a_ring.size()];
            twice += double{from.x} * to.y - double{to.x} * from.y;
        }
        return std::abs(twice) / 2;
    };
    const Content& content = driver.ContentFiles();
    for (const auto& file : std::filesystem::directory_iterator(content.Folder() / "maps")) {
        const auto map = content.Load<Json>("maps/" + file.path().filename().string());
        for (const Json& sector : map.Find("allSectors")->Values()) {
            for (const auto& ring : sector.Find("outline")->As<std::vector<ShapeRenderer::Ring>>()) {
                const std::vector<int> corners = Triangulate(ring);
                double covered = 0;
                // Every three indices form a triangle. Gaps make the sum too small, and overlaps
                // or triangles outside the outline make it too large.
                for (std::size_t i = 0; i < corners.size(); i += 3)
                    covered += areaOf({ring[corners[i]], ring[corners[i + 1]], ring[corners[i + 2]]});
                EXPECT_NEAR(covered, areaOf(ring), 1e-6) << sector.Find("countryCode")->ToString();
            }
        }
    }
}

TEST_F(Drawing, TextAtRestIsEquallySharpWhereverItStands) {
    Scribble& label = Write("Hello", {.size = 30, .outlineWidth = 2, .outlineColor = Color::Hex(0xFF0000)}, {10, 80});
    const Pixels onTheGrid = Look().pixels;
    EXPECT_GT(std::ranges::count(onTheGrid.values, kWhite), 200);
    EXPECT_GT(std::ranges::count(onTheGrid.values, kRed), 200);

    // Both coordinates round back to 10 and 80, so text at rest must sit on whole pixels and give
    // exactly the same picture.
    label.Object().SetPosition({10.3f, 79.7f, 0});
    EXPECT_TRUE(Look().pixels.values == onTheGrid.values);
}

TEST_F(Drawing, EmojiKeepTheirColoursWhileTheRestOfTheTextTakesTheTintAndBothFade) {
    const std::string text = "Ann 🙂";
    const TextStyle style{.size = 40};
    const auto block = Service<Typesetter>().LayOut(text, style);
    // The positions passed in are byte offsets from find, and the carets give the x where the
    // emoji starts and where the name ends.
    const float emojiStart = block->CaretAt(text.find("🙂")).min.x, nameEnd = block->CaretAt(text.find(' ')).min.x;
    const Color red = Color::Hex(0xFF0000);
    Scribble& label = Write(text, style, {10, 80}, red);

    // The name's pixels are shades of the tint, and the emoji's are yellow, brighter the less the text is faded.
    struct Seen {
        int namePixels = 0, nameOffTheTint = 0, emojiYellow = 0;
    };
    const auto look = [&] {
        Seen seen;
        const Screenshot shot = Look();
        for (float y = 25; y < 80; ++y) {
            for (float x = 10; x < 10 + nameEnd; ++x) {
                const Rgba pixel = shot.At({x, y});
                seen.namePixels += pixel.r > 0;
                seen.nameOffTheTint += pixel.g > 0 || pixel.b > 0;
            }
            for (float x = 10 + emojiStart; x < 10 + block->Size().x; ++x) {
                const Rgba pixel = shot.At({x, y});
                // Yellow needs red and green together, so the smaller of the two is measured. A
                // red tint on the emoji would remove its green and bring this close to zero.
                seen.emojiYellow = std::max(seen.emojiYellow, std::min<int>(pixel.r, pixel.g));
            }
        }
        return seen;
    };
    const Seen opaque = look();
    EXPECT_GT(opaque.namePixels, 200);
    EXPECT_EQ(opaque.nameOffTheTint, 0);
    EXPECT_GT(opaque.emojiYellow, 200);

    // The opaque label goes first, or it would shine through the faded one.
    label.Object().DestroyNow();
    Write(text, style, {10, 80}, red.WithAlpha(0.5f));
    const Seen faded = look();
    EXPECT_EQ(faded.nameOffTheTint, 0);
    EXPECT_NEAR(faded.emojiYellow, opaque.emojiYellow / 2, 3);
}

TEST_F(Drawing, AGrowingTextIsRasterisedOnlyNowAndThenAndOnceMoreAtRest) {
    Scribble& label = Write("Hello", {.size = 30}, {10, 80});
    CountingSurface surface;
    const auto paintFrame = [&] {
        driver.Step();
        DrawList::Get().Paint(surface);
    };
    // The scale grows from a third to 1 in 61 frames. A new raster for each would mean 61 uploads,
    // and at most 4 are allowed.
    for (int frame = 30; frame <= 90; ++frame) {
        label.Object().SetLocalScale(frame / 90.f);
        paintFrame();
    }
    EXPECT_LE(std::exchange(surface.uploads, 0), 4);
    // Once the scale stands still, one more upload makes the text sharp at its final size, and the
    // frames after it add none.
    for (int frame = 0; frame < 10; ++frame)
        paintFrame();
    EXPECT_EQ(surface.uploads, 1);
}

TEST_F(Drawing, SpritesAreBatchedAndThoseOffTheScreenAreNotEvenRead) {
    const SpriteRef dot = Plain(kWhite);
    for (int i = 0; i < 50; ++i)
        Show(dot, {i, 0});
    Show(Plain(kRed), {210, 0});

    CountingSurface surface;
    DrawList::Get().Paint(surface);
    // A single write puts the white picture into the shared texture; the red one at 210 is beyond
    // the 200 pixels of the screen and is never read. The 50 sprites of 4 vertices each go out in
    // one draw.
    EXPECT_EQ(surface.overwrites, 1);
    EXPECT_EQ(surface.draws, 1);
    EXPECT_EQ(surface.vertices, 200u);
}

TEST_F(Drawing, BakedArtIsDrawnAndADamagedFileIsReportedOnce) {
    SpriteRenderer& disc = Show(Assets::GetSprite("UI[Circle]"), {50, 50});
    disc.m_size = Vec2(80);
    driver.ContentFiles().Override("art/Icons/Coin.png", "not a picture");
    Show(Assets::GetSprite("Icons[Coin]"), {150, 50}).m_size = Vec2(80);

    // Painting twice shows that the damaged picture is reported on the first attempt only, and
    // that its sprite stays blank without disturbing the disc.
    Look();
    const Screenshot shot = Look();
    EXPECT_THAT(shot.At({50, 50}), Looks(kWhite));
    // About 52 pixels from the middle, this point is inside the square of 80 but outside the
    // disc's radius of 40.
    EXPECT_THAT(shot.At({13, 13}), Looks(kBlack));
    EXPECT_THAT(shot.At({150, 50}), Looks(kBlack));
    EXPECT_THAT(driver.log.Errors(), testing::ElementsAre(testing::HasSubstr("art/Icons/Coin.png")));
}

}  // namespace
