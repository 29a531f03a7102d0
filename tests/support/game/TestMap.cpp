/*
 * Builds small maps in world units and writes them as the JSON that the game loads. The two makers
 * at the end fill a TestMap with countries and stars, Border joins countries by index, and ToJson
 * turns it all into map units. A country's index in the vector is its identity throughout: it
 * becomes childIdx, and the neighbours refer to it.
 */
#include "tests/support/game/TestMap.h"

#include <array>

#include "app/content/MapLayout.h"
#include "app/map/MapLook.h"
#include "platform/Json.h"

namespace {

/// The one scale that a map may have.
constexpr float kScale = Nerin::MapLook::kMapScale;

// The outline is relative to the middle, which goes into the position, and both are divided by the
// scale that the game multiplies by. The corners run around the rectangle from the lowest x and y.
Json ShapeOf(const Rect& a_rect) {
    const Vec2 half = a_rect.Size() / 2.f / kScale;
    Json shape;
    shape.Add("position", ToJsonTree(a_rect.Center() / kScale));
    shape.Add("outline", ToJsonTree(Nerin::MapLayout::Outline{{-half, {half.x, -half.y}, half, {-half.x, half.y}}}));
    return shape;
}

}  // namespace

// Both countries must have been added already, as at() throws for an unknown index.
TestMap& TestMap::Border(int a_first, int a_second) {
    countries.at(a_first).neighbours.push_back(a_second);
    countries.at(a_second).neighbours.push_back(a_first);
    return *this;
}

std::string TestMap::ToJson(Nerin::EGameMode a_mode) const {
    Json map = Json::Parse(R"({"starScale": 1, "camOrthoSizeOnChoose": 2, "skyColors": ["#060a22", "#111b45"],
                               "colors": ["#222c58", "#313f78", "#4a5fa3", "#e3f1ff"]})");
    map.Add("GameMode", EnumName(a_mode));
    map.Add("scale", kScale);
    map.Add("camOrthoSizeLimits", ToJsonTree(zoomLimits));

    // The references returned by Add and Append are used only until their parent gets its next
    // entry, so none has to outlive its parent's growth.
    Json& sectors = map.Add("allSectors", Json::Array());
    for (const Country& country : countries) {
        Json& sector = sectors.Append(ShapeOf(country.land));
        sector.Add("countryCode", country.code);
        sector.Add("color", "#2fa394");
        // The sector itself is already appended, hence the minus one: the first gets 0.
        sector.Add("childIdx", sectors.Values().size() - 1);
        sector.Add("zoneIdx", country.zone);
        sector.Add("neighbours", ToJsonTree(country.neighbours));

        Json& stars = sector.Add("starDataConfigs", Json::Array());
        for (const Vec2 star : country.stars) {
            // Stars are stored relative to their country. In a column, the first star of PT at
            // {-0.25, 0} under a middle of {0, 0.125} becomes {-0.25, -0.125}, over the scale.
            const Vec2 local = (star - country.land.Center()) / kScale;
            stars.Append(ToJsonTree(Nerin::StarDataConfig{{}, local.x, local.y}));
        }
    }

    Json& decor = map.Add("decor", Json::Array());
    for (const Rect& obstacle : obstacles)
        decor.Append(ShapeOf(obstacle)).Add("kind", "storm");
    return map.ToString();
}

TestMap ThreeStarsInARow(float a_apart) {
    // The land is centred on the middle star and reaches 0.125 past the outer two.
    const Rect land = Rect::Around({0, a_apart}, {0.5f, 2 * a_apart + 0.25f});
    return {.countries = {{"PT", land, {{0, 0}, {0, a_apart}, {0, 2 * a_apart}}}}};
}

TestMap CountriesInAColumn(const std::vector<int>& a_zones) {
    constexpr std::array kCodes{"PT", "ES", "FR", "DE", "IT", "PL", "SE", "NO"};

    TestMap map;
    for (int i = 0; i < std::ssize(a_zones); ++i) {
        // The stars lie below the middle, where the price tags stand.
        const float y = 0.5f * i;
        // A height of 0.4375 at a step of 0.5 leaves a strip of 0.0625 between neighbours.
        const Rect land = Rect::Around({0, y + 0.125f}, {0.75f, 0.4375f});
        // A ninth entry throws, as there are eight codes.
        map.countries.push_back({kCodes.at(i), land, {{-0.25f, y}, {0, y}, {0.25f, y}}, a_zones[i]});
        // Borders go downwards, to a country that is already in the list.
        if (i > 0)
            map.Border(i - 1, i);
    }
    return map;
}
