#include "app/map/PriceTags.h"

#include "app/map/MapLook.h"
#include "app/ui/Buttons.h"
#include "game/flow/Constants.h"
#include "game/skymap/CostCanvas.h"
#include "game/skymap/DragHandler.h"
#include "game/skymap/UnlockSectorCanvas.h"
#include "game/skymap/UnlockZoneCanvas.h"
#include "platform/Canvas.h"
#include "toolkit/ui/UIButtonAnimation.h"

namespace Nerin {
namespace {

using namespace Ui;

// All three tags are a coloured pill, with the price in a dark well and a round badge at the right end.
constexpr float kHeight = 72;
constexpr float kRadius = kHeight / 2;
constexpr float kEdge = 5;
constexpr float kPriceSize = 32;
constexpr Vec2 kMoneyTagSize{236, kHeight};
constexpr Vec2 kZoneTagSize{186, kHeight};
/// A zone's tag is looked for from farther away.
constexpr float kZoneTagScale = 2.2f;

/// The drag's tag is scaled by its component; this brings its units back to those of a screen, and a third more.
constexpr float kCostTagScale = 0.6f;
/// High enough to show above a finger.
constexpr float kCostTagLift = 130;

Spot BadgeSpot(float a_size) {
    return At(Anchor::kRight, {-kRadius, 0}, Vec2(a_size));
}

Label& AddPriceWell(SceneObject& a_pill, std::string_view a_icon = "Icons[Coin]", Color a_color = Theme::kGold) {
    const Spot spot = Fill({kEdge, kEdge, kHeight - kEdge, kEdge});
    SceneObject& well = Plate(a_pill, "Well", spot, Theme::kWell, kRadius - kEdge).Object();
    return Amount(well, "Price", Fill(kEdge), kPriceSize, a_icon, a_color);
}

/// A button that stands on the map, which can still be panned and dragged on through it.
Button& MakeMapButton(SceneObject& a_object) {
    a_object.Add<PressThrough>();
    return MakeClickable(a_object);
}

void MakeTag(SceneObject& a_root, Vec2 a_size, float a_scale) {
    a_root.Add<Canvas>(ECanvasSpace::WORLD, MapLook::PRICE_TAG);
    a_root.Rect().SetSize(a_size);
    a_root.SetLocalScale(a_scale);
}

/// Makes a low tag as easy to hit as any button.
void WidenTarget(SceneObject& a_button) {
    const float beyond = (Theme::kSmallestTarget - kHeight) / 2;
    Group(a_button, "Target", Fill(Margins::Symmetric(0, -beyond))).Add<Image>().BlankWithoutSprite();
}

void BuildSectorTag(SceneObject& a_root) {
    MakeTag(a_root, kMoneyTagSize, MapLook::kCanvasUnit / MapLook::kMapScale);
    a_root.SetActive(false);
    auto& tag = a_root.Add<UnlockSectorCanvas>();
    tag.TickDeltaTimeInSec = 0.2f;
    Plate(a_root, "Back", Fill(), Theme::kPanel, kRadius);

    SceneObject& pay = Plate(a_root, "Pay", Fill(), Theme::kMainButton, kRadius).Object();
    WidenTarget(pay);
    tag.m_button = MakeMapButton(pay);
    tag.m_buttonAnimation = pay.Require<Orlix::UIButtonAnimation>();
    tag.m_priceText = AddPriceWell(pay);
    Picture(pay, "Icon", "Icons[Unlock]", BadgeSpot(44), Theme::kMainButtonText);

    tag.m_cross = Strike(a_root, At({-12, 0}, {112, kHeight})).Object();

    tag.m_adsPart = Group(a_root, "Ad");
    WidenTarget(*tag.m_adsPart);
    tag.m_adsButton = MakeMapButton(*tag.m_adsPart);
    SceneObject& badge = Plate(*tag.m_adsPart, "Badge", BadgeSpot(kHeight), Theme::kAdButton, kRadius).Object();
    Picture(badge, "Icon", "Icons[Ad]", Sized(42, 42));
}

void BuildZoneTag(SceneObject& a_root) {
    MakeTag(a_root, kZoneTagSize, MapLook::kCanvasUnit * kZoneTagScale);
    auto& tag = a_root.Add<UnlockZoneCanvas>();
    tag.m_colors = {Theme::kMainButton, Color::Hex(0x7480d6)};

    SceneObject& buy = Plate(a_root, "Buy", Fill(), tag.m_colors[1], kRadius).Object();
    tag.m_upButton = MakeMapButton(buy);
    tag.m_priceText = AddPriceWell(buy, "Icons[Key]", Theme::kSky);
    Picture(buy, "Icon", "Icons[Unlock]", BadgeSpot(44), Theme::kWell);
}

SceneObject& AddVerdict(SceneObject& a_pill, std::string a_name, Color a_color, std::string_view a_icon) {
    SceneObject& view = Group(a_pill, std::move(a_name));
    SceneObject& tail = Plate(view, "Tail", At(Anchor::kBottom, {0, 3}, {28, 28}), a_color, 5).Object();
    tail.SetLocalRotation(EulerRotation({0, 0, 45}));
    Plate(view, "Plate", Fill(), a_color, kRadius);
    Picture(view, "Icon", a_icon, BadgeSpot(38), Theme::kWell);
    return view;
}

}  // namespace

CostCanvas& AddCostTag(SceneObject& a_scene) {
    SceneObject& root = a_scene.AddChild("CostTag");
    root.Add<Canvas>(ECanvasSpace::WORLD, MapLook::COST_TAG);

    auto& tag = root.Add<CostCanvas>();
    tag.TickDeltaTimeInSec = 0.2f;
    tag.m_scalableT = Group(root, "Scalable", Sized(0, 0));
    tag.m_scalableT->SetLocalScale(0);
    tag.m_scalableT->SetActive(false);

    SceneObject& pill = Group(*tag.m_scalableT, "Pill", At({0, kCostTagLift * kCostTagScale}, kMoneyTagSize));
    pill.SetLocalScale(kCostTagScale);
    tag.m_canCantBuyObjects = {AddVerdict(pill, "CannotBuy", Theme::kRose, "Icons[Close]"),
                               AddVerdict(pill, "CanBuy", Theme::kMint, "Icons[Check]")};
    tag.m_costLabel = AddPriceWell(pill);
    return tag;
}

void RegisterPriceTags() {
    Assets::RegisterTemplate(Constants::AssetAddresses::UNLOCK_SECTOR_CANVAS, BuildSectorTag);
    Assets::RegisterTemplate(Constants::AssetAddresses::UNLOCK_ZONE_CANVAS, BuildZoneTag);
}

}  // namespace Nerin
