/*
 * Builds the gallery popup, a heading with a count and a bar above a scrolling grid, and the
 * template for one tile of that grid. The panel knows the tile only by its address, so the
 * template must be registered before the panel asks for a tile. Each tile has a trophy and a
 * character under a lid.
 */
#include "app/screens/GalleryPopup.h"

#include "app/ui/Popup.h"
#include "game/screens/UIGalleryPanel.h"
#include "game/screens/UIGalleryView.h"

namespace Nerin {
namespace {

using namespace Ui;

constexpr char kTileAddress[] = "UI/GalleryTile";
constexpr int kColumns = 3;
constexpr Vec2 kTileSize{264, 280};
constexpr float kHeadHeight = 150;

void BuildTile(SceneObject& a_root) {
    auto& view = a_root.Add<UIGalleryView>();
    a_root.Rect().SetSize(kTileSize);

    SceneObject& card = Card(a_root, "Card", Fill(2));
    Picture(card, "Glow", "UI[Glow]", Fill(), Theme::kSky.WithAlpha(0.3f)).Additive();
    view.m_galleryIcon = Picture(card, "Trophy", "", Fill(22));
    // Its centre lies 54 units in from the corner, so with a size of 80 it keeps 14 clear of both
    // edges.
    view.m_flagImage = Character(card, "Character", At(Anchor::kBottomRight, {-54, 54}, Vec2(80)), "", "Faces/Happy");

    // A lid over the whole tile.
    SceneObject& lid = Plate(a_root, "Unknown", Fill(), Theme::kWell).Object();
    Picture(lid, "Globe", "Pictures[UnknownTrophy]", Fill(36));
    // The reference is to the whole lid, so hiding this one object uncovers the trophy and the
    // character.
    view.m_questionMark = lid;
}

}  // namespace

UIGalleryPanel& AddGalleryPopup(SceneObject& a_popups) {
    auto& panel = a_popups.AddChild("Gallery").Add<UIGalleryPanel>();
    // The window's width follows from the grid: three tiles make 792, plus two gaps between them
    // and the padding on both sides.
    const float width = kColumns * kTileSize.x + (kColumns - 1) * Theme::kSmallGap + 2 * Theme::kPadding;
    const PopupFrame frame =
        Popup(panel, {.titleSid = "SID_GALLERY", .width = width, .bodyHeight = 1200, .bKeep = true});
    panel.Background->Object().Require<Button>().e_onClick.Add(&panel, &UIGalleryPanel::Close);

    panel.m_continentText = Text(frame.body, "Continent", "", Docked(Anchor::kTopLeft, {8, 0}, {560, 68}), 46)
                                .Align(Anchor::kLeft)
                                .SingleLine();
    panel.m_percentText = Text(frame.body, "Count", "", Docked(Anchor::kTopRight, {-8, 0}, {220, 68}), 46, Theme::kMint)
                              .Align(Anchor::kRight)
                              .SingleLine();
    panel.m_slider = ProgressBar(frame.body, "Bar", Docked(Anchor::kTop, {0, -78}, {frame.bodyWidth, 40}));

    // The bar above ends at 78 + 40 = 118, which leaves 32 units before the list.
    ScrollView& list = ScrollList(frame.body, "Tiles", Fill({.top = kHeadHeight}), EScrollAxis::VERTICAL);
    panel.m_scrollRect = list;
    panel.m_content = list.m_content->Object();
    // The width has no room for padding inside the list, so it is cleared. With seven tiles, the
    // last one starts a third row at the left.
    panel.m_content->Require<Layout>()
        .Grid(kColumns, kTileSize, Vec2(Theme::kSmallGap))
        .Pad({})
        .Align(Anchor::kTopLeft);
    panel.m_galleryViewRef = kTileAddress;
    return panel;
}

void RegisterGalleryTile() {
    Assets::RegisterTemplate(kTileAddress, BuildTile);
}

}  // namespace Nerin
