/*
 * Turns a finished layout and its description into JSON text by filling templates, with strings
 * escaped by a JSON library. MapText first measures the sectors' common bounds, which give both
 * the widest camera view and the centre that positions are taken from, and the helpers then write
 * one sector or piece of decor at a time. Sectors and decor are matched to their descriptions by
 * index, so the two lists must have the same order and length. CountriesText needs the
 * descriptions alone.
 */
#include "tools/map_import/ContentText.h"

#include <fmt/format.h>

#include <algorithm>
#include <boost/json/serialize.hpp>
#include <cmath>

namespace MapImport {
namespace {

/// World units to one unit of the map: the only scale that the game accepts.
constexpr double kScale = 0.03;
// Width over height, so dividing a half-width by it gives the orthographic size that just fits
// that width.
constexpr double kWindowAspect = 9.0 / 16;
/// Orthographic sizes. Beyond the last, stars are too small to touch.
constexpr double kClosestZoom = 1;
constexpr double kChoosingZoom = 2;
constexpr double kWidestZoom = 4;
constexpr double kViewMargin = 0.15;

std::string Quoted(const std::string& a_text) {
    return boost::json::serialize(boost::json::string_view(a_text));
}

/// Adding zero turns -0 into 0.
double InMapUnits(double a_world) {
    // Keeps two decimals of a map unit, which is a grid of 0.0003 world units: 0.1 becomes 3.33.
    return std::round(a_world / kScale * 100) / 100 + 0.0;
}

template <class Range, class Function>
std::string Joined(const Range& a_items, Function a_text, std::string_view a_separator = ",") {
    std::vector<std::string> texts;
    for (const auto& item : a_items)
        texts.push_back(a_text(item));
    // An empty range gives an empty string, which leaves a valid [] in the templates.
    return fmt::to_string(fmt::join(texts, a_separator));
}

std::string PointText(Point a_point) {
    return fmt::format("[{},{}]", InMapUnits(a_point.x), InMapUnits(a_point.y));
}

// Returns bare members without braces, so that sectors and decor can put their own in front. The
// outline is relative to the shape's position, and that to the map's centre: with the centre at x
// = 1, a shape at 1.3 and its ring point at 1.36 are written as 10 and 2.
std::string ShapeMembers(const Shape& a_shape, Point a_centre) {
    const auto ringText = [&](const Ring& a_ring) {
        return "[" + Joined(a_ring, [&](Point a_point) { return PointText(a_point - a_shape.position); }) + "]";
    };
    return fmt::format(R"("position":{},"outline":[{}])", PointText(a_shape.position - a_centre),
                       Joined(a_shape.outline, ringText));
}

// The index shares its numbering with the neighbours, which point into the same list of sectors.
std::string SectorText(const SectorDescription& a_description, const Sector& a_sector, size_t a_index, Point a_centre) {
    const auto starText = [&](Point a_star) {
        const Point local = a_star - a_sector.position;
        return fmt::format(R"({{"positionX":{},"positionY":{}}})", InMapUnits(local.x), InMapUnits(local.y));
    };
    return fmt::format(R"({{"countryCode":{},"name":{},"childIdx":{},"zoneIdx":{},"color":{},"neighbours":[{}],)"
                       R"("starDataConfigs":[{}],{}}})",
                       Quoted(a_description.code), Quoted(a_description.name), a_index, a_description.zone,
                       Quoted(a_sector.color), fmt::join(a_sector.neighbours, ","), Joined(a_sector.stars, starText),
                       ShapeMembers(a_sector, a_centre));
}

}  // namespace

std::string MapText(const Description& a_map, const Layout& a_layout) {
    Box bounds;
    for (const Sector& sector : a_layout.sectors) {
        // Decor is left out of the bounds, so it shifts neither the centre nor the zoom.
        bounds.Include(sector.bounds.min);
        bounds.Include(sector.bounds.max);
    }
    const Point halfView = bounds.Grown(kViewMargin).Size() / 2.0;
    // An orthographic size is half the height of the view, so the width counts by the height that
    // it demands. Sectors 3 wide and 4 high grow to 3.3 by 4.3, with halves of 1.65 and 2.15; 1.65
    // / 0.5625 = 2.93 is the larger demand and is written as 2.9.
    const double widest = std::clamp(std::max(halfView.y, halfView.x / kWindowAspect), kChoosingZoom, kWidestZoom);

    std::vector<std::string> sectors;
    for (size_t i = 0; i < a_layout.sectors.size(); ++i)
        sectors.push_back(SectorText(a_map.sectors[i], a_layout.sectors[i], i, bounds.Centre()));
    std::vector<std::string> decor;
    for (size_t i = 0; i < a_layout.decor.size(); ++i)
        decor.push_back(fmt::format(R"({{"kind":{},{}}})", Quoted(a_map.decor[i].kind),
                                    ShapeMembers(a_layout.decor[i], bounds.Centre())));

    return fmt::format(R"({{
  "GameMode": {}, "scale": {}, "starScale": 1,
  "camOrthoSizeLimits": [{:.1f}, {:.1f}], "camOrthoSizeOnChoose": {:.1f},
  "colors": [{}], "skyColors": [{}],
  "allSectors": [
    {}
  ],
  "decor": [
    {}
  ]
}}
)",
                       Quoted(a_map.gameMode), kScale, kClosestZoom, widest, kChoosingZoom,
                       Joined(a_map.colors, Quoted, ", "), Joined(a_map.skyColors, Quoted, ", "),
                       fmt::join(sectors, ",\n    "), fmt::join(decor, ",\n    "));
}

std::string CountriesText(const std::vector<Description>& a_maps) {
    const auto sectorText = [](const SectorDescription& a_sector) {
        return fmt::format(R"(    {{"code": {}, "name": {}}})", Quoted(a_sector.code), Quoted(a_sector.name));
    };
    const auto mapText = [&](const Description& a_map) {
        // The game mode is the key, so it must differ between maps.
        return fmt::format("  {}: [\n{}\n  ]", Quoted(a_map.gameMode), Joined(a_map.sectors, sectorText, ",\n"));
    };
    return "{\n" + Joined(a_maps, mapText, ",\n") + "\n}\n";
}

}  // namespace MapImport
