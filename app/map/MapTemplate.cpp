#include "app/map/MapTemplate.h"

#include <algorithm>

#include "app/content/MapLayout.h"
#include "app/map/MapLook.h"
#include "app/map/Sky.h"
#include "game/flow/Constants.h"
#include "game/skymap/DragHandler.h"
#include "game/skymap/SkyMap.h"
#include "platform/Collider.h"
#include "platform/SceneObject.h"
#include "platform/ShapeRenderer.h"

namespace Nerin {
namespace {

// In world units.
constexpr float kLockSize = 0.085f;
/// How far the camera may go beyond the outermost stars.
constexpr float kPanMargin = 0.15f;
/// Enough for the pointer to find the map in any corner of a wide window at the widest zoom.
constexpr float kPointerMargin = 60;

/// Dims an owned country enough for its links and stars to shine on it.
constexpr Color kNightTint{0.86f, 0.86f, 0.86f, 1};

/// The share of its sprite that an obstacle fills.
constexpr float kObstacleFill = 0.85f;

Sector& AddCountry(SceneObject& a_root, const MapLayout::Country& a_country, float a_scale) {
    SceneObject& object = a_root.AddChild(a_country.countryCode);
    object.SetLocalPosition({a_country.position, 0});
    object.Add<OutlineCollider>().SetOutline(a_country.outline);

    auto& shape = object.Add<ShapeRenderer>();
    shape.SetOutline(a_country.outline);
    shape.m_glowStrength = 0.2f;
    shape.m_sortingOrder = MapLook::COUNTRY;

    SceneObject& lock = MapLook::AddScaled(object, "Lock", kLockSize / a_scale);
    MapLook::AddSprite(lock, "Icons[Lock]", MapLook::LOCK, Color::White().WithAlpha(0.75f));
    lock.SetActive(false);

    auto& sector = object.Add<Sector>();
    sector.m_lock = lock;
    sector.m_openedColor = a_country.color * kNightTint;
    return sector;
}

void AddObstacle(SceneObject& a_root, const MapLayout::Obstacle& a_obstacle) {
    SceneObject& object = a_root.AddChild(a_obstacle.kind);
    object.SetTag(Constants::Tags::DECOR_TAG);
    object.SetLocalPosition({a_obstacle.position, 0});
    object.Add<OutlineCollider>().SetOutline(a_obstacle.outline);

    float reach = 0;
    for (const auto& ring : a_obstacle.outline) {
        for (const Vec2 point : ring)
            reach = std::max({reach, std::abs(point.x), std::abs(point.y)});
    }
    MapLook::AddSprite(object, a_obstacle.SpriteAddress(), MapLook::OBSTACLE).m_size = Vec2(2 * reach / kObstacleFill);
}

/// Lets every star be brought to the middle of the screen.
void SetPanLimits(SkyMap& a_map, const MapLayout& a_layout) {
    Rect stars;
    for (const MapLayout::Country& country : a_layout.allSectors) {
        for (const StarDataConfig& star : country.starDataConfigs) {
            const Vec2 position = (country.position + Vec2(star.positionX, star.positionY)) * a_layout.scale;
            stars = {glm::min(stars.min, position), glm::max(stars.max, position)};
        }
    }
    a_map.m_leftBorder = stars.min.x;
    a_map.m_bottomBorder = stars.min.y;
    a_map.m_rightBorder = stars.max.x;
    a_map.m_topBorder = stars.max.y;
    a_map.m_leftBorderDelta = a_map.m_bottomBorderDelta = -kPanMargin;
    a_map.m_rightBorderDelta = a_map.m_topBorderDelta = kPanMargin;
    a_map.m_boxSize = Vec2(kPointerMargin / a_layout.scale);
}

}  // namespace

void BuildMap(SceneObject& a_root, const MapLayout& a_layout) {
    a_root.SetLocalScale(a_layout.scale);
    a_root.Add<BoxCollider>();
    a_root.Add<DragHandler>();

    auto& map = a_root.Add<SkyMap>();
    map.m_colors = {a_layout.colors[0], a_layout.colors[1], a_layout.colors[2], a_layout.colors[3]};
    SetPanLimits(map, a_layout);

    // The countries must be the first children: a country's place among them is its name in saves.
    std::vector<Sector*> sectors;
    for (const MapLayout::Country& country : a_layout.allSectors)
        sectors.push_back(&AddCountry(a_root, country, a_layout.scale));
    for (size_t index = 0; index < sectors.size(); ++index) {
        for (const int neighbour : a_layout.allSectors[index].neighbours)
            sectors[index]->m_neighbours.emplace_back(sectors[neighbour]);
    }

    for (const MapLayout::Obstacle& obstacle : a_layout.decor)
        AddObstacle(a_root, obstacle);
    AddSky(a_root, a_layout.skyColors[0], a_layout.skyColors[1], map.m_colors.purchasable);
}

}  // namespace Nerin
