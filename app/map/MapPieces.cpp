/*
 * Builds the pieces that a map takes from pools, namely stars, links, carts and coins, and the
 * beam with its cost tag. AddMapPools registers a build function under each piece's tag, and
 * AddPlanner sets up the beam once in the scene. The sizes are given in world units, so a builder
 * whose object sits under a scaled one divides by that scale to get the intended size on the map.
 */
#include "app/map/MapPieces.h"

#include "app/map/MapLook.h"
#include "app/map/PriceTags.h"
#include "app/ui/Theme.h"
#include "game/flow/Constants.h"
#include "game/skymap/Cart.h"
#include "game/skymap/CostCanvas.h"
#include "game/skymap/DottedLine.h"
#include "game/skymap/LittleStar.h"
#include "game/skymap/Pathfinder.h"
#include "game/skymap/Star.h"
#include "game/skymap/StarVisual.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/Collider.h"
#include "toolkit/data/TheObjectPool.h"

namespace Nerin {
namespace {

using namespace MapLook;

// Widths, in world units.
constexpr float kStarSize = 0.11f;
/// Wider than the star, to be easy to hit, but less than the 0.15 between two stars.
constexpr float kStarTouchSize = 0.145f;
constexpr float kLinkWidth = 0.062f;
constexpr float kDotSize = 0.034f;
constexpr float kBeamWidth = 0.1f;
/// Narrow, so that the beam takes only the stars that the player aims through.
constexpr float kBeamTriggerWidth = 0.004f;
constexpr float kCartSize = 0.042f;
constexpr float kCoinSize = 0.058f;
constexpr float kCoinRise = 0.115f;

constexpr Color kLinkColor = Color::Hex(0xb4e6ff);
constexpr Color kBlockedColor = Color::Hex(0xff4d6d);

// A starting size, not a limit: AddPool asks for growth, so a map may use more than 16 of a piece.
constexpr int kPoolSize = 16;

StarVisual& AddVisual(SceneObject& a_star) {
    SceneObject& object = a_star.AddChild("Visual");
    // Below here the ball is one unit across.
    SceneObject& body = AddScaled(object, "Figure", kStarSize / kMapScale).AddChild("Body");

    auto& visual = object.Add<StarVisual>();
    visual.m_mainRenderer = AddSprite(body, "Sky[Sleeping]", STAR_BODY);
    // The face has no sprite at first. The animator sits on the renderer's own object, where it
    // can supply one.
    visual.m_faceAnimator = AddSprite(body.AddChild("Face"), "", STAR_FACE).Object().Add<Animator>();
    visual.m_hatRenderer = AddSprite(body.AddChild("Hat"), "", STAR_HAT);
    visual.m_itemRenderer = AddSprite(body.AddChild("Item"), "", STAR_ITEM);
    // An index into m_faceAnimators follows this order, so inserting or moving a name changes
    // which face an index means.
    for (const char* face : {"Happy", "Curious", "Sweet", "Dreamy", "Cheeky", "Clever"})
        visual.m_faceAnimators.push_back(Assets::GetAnimation(std::string("Faces/") + face));
    return visual;
}

DottedLine& AddDottedLine(SceneObject& a_star) {
    SceneObject& object = AddScaled(a_star, "DottedLine", kDotSize / kMapScale);
    // Hides the pointer below it as well, with its sprite and collider, until the line is switched
    // on.
    object.SetActive(false);

    auto& line = object.Add<DottedLine>();
    line.m_pointer = object.AddChild("Pointer");
    line.m_dottedLineSR = AddSprite(*line.m_pointer, "Sky[Dot]", DOTTED_LINE);
    // Tiled, so that a longer line repeats the dot instead of stretching it.
    line.m_dottedLineSR->m_drawMode = EDrawMode::TILED;
    line.m_dottedLineCollider = line.m_pointer->Add<BoxCollider>();
    line.m_unableColor = kBlockedColor;
    return line;
}

void BuildStar(SceneObject& a_root) {
    // The same constant names the layer here and the star's pool in AddMapPools.
    a_root.SetLayer(Constants::AssetAddresses::StarPrefab);
    // The radius is in the country's units: 0.145 / 2 / 0.03 is about 2.42.
    a_root.Add<CircleCollider>().SetRadius(kStarTouchSize / 2 / kMapScale);

    auto& star = a_root.Add<Star>();
    star.dottedLine = AddDottedLine(a_root);
    star.visual = AddVisual(a_root);
    // Star and visual refer to each other, so this has to wait until both exist.
    star.visual->m_star = star;
}

void BuildLink(SceneObject& a_root) {
    auto& line = a_root.Add<ConnectionLine>();
    a_root.SetLocalScale(line.m_deafultScale);
    line.m_connectLineSR = AddSprite(a_root, "Sky[Link]", LINK, kLinkColor, EBlend::ADDITIVE);
    // The division undoes the scale just given to the root and leaves a width of 0.062. The length
    // is 0, so a link shows nothing until one is set.
    line.m_connectLineSR->m_size = Vec2(kLinkWidth / line.m_deafultScale, 0);
}

void BuildCart(SceneObject& a_root) {
    auto& cart = a_root.Add<Cart>();
    // Divides by the cart's default scale, which is not applied to the root here, unlike the
    // link's. The ball has its intended size only while the root bears that scale.
    cart.m_cartRenderer = AddSprite(AddScaled(a_root, "Ball", kCartSize / cart.m_defaultScale.x), "Sky[Cart]", CART);
}

void BuildCoin(SceneObject& a_root) {
    auto& pop = a_root.Add<LittleStar>();
    pop.m_tweenObject = AddSprite(a_root.AddChild("Coin"), "Icons[Coin]", COIN).Object();
    // The size and the rise are handed to the component as targets. The rise of 0.115 is about
    // twice the coin's width.
    pop.m_scaleTo = Vec3(kCoinSize);
    pop.m_rise = {0, kCoinRise, 0};
}

void AddPool(Orlix::TheObjectPool& a_pools, const char* a_tag, void (*a_build)(SceneObject&)) {
    const auto build = [a_build](SceneObject& a_root) {
        // Added before the piece's own components, so that it is already there when a_build runs.
        a_root.Add<Orlix::PoolObject>();
        a_build(a_root);
    };
    a_pools.Add({a_tag, build}, kPoolSize, Orlix::EResizePolicy::GROW);
}

}  // namespace

void AddMapPools(SceneObject& a_scene) {
    auto& pools = a_scene.AddChild("Pools").Add<Orlix::TheObjectPool>();
    AddPool(pools, Constants::AssetAddresses::StarPrefab, BuildStar);
    AddPool(pools, Constants::Sky::Connection, BuildLink);
    AddPool(pools, Constants::Sky::Cart, BuildCart);
    AddPool(pools, Constants::AssetAddresses::LittleSoft, BuildCoin);
}

void AddPlanner(SceneObject& a_scene) {
    SceneObject& beam = a_scene.AddChild("Beam");
    beam.SetActive(false);
    beam.Add<BoxCollider>();
    // The beam has a width but no length yet. It is drawn 0.1 wide, 25 times the width that the
    // planner gets for its collider.
    AddSprite(beam, "Sky[Beam]", BEAM, Theme::kSky.WithAlpha(0.24f), EBlend::ADDITIVE).m_size = Vec2(kBeamWidth, 0);

    auto& planner = beam.Add<Pathfinder>();
    planner.m_colliderWidth = kBeamTriggerWidth;
    // The tag is given the scene as its parent and not the beam, which is inactive at this point.
    // Planner and tag then refer to each other.
    planner.m_costCanvas = AddCostTag(a_scene);
    planner.m_costCanvas->m_pathfinder = planner;
}

}  // namespace Nerin
