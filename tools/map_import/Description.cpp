/*
 * Reads one map's JSON into a Description, filling absent optional members with defaults and
 * throwing on absent required ones. Member and Optional do the lookups, and the To functions build
 * rings, land names and sectors on top of them. Read depends on its order: the plain members come
 * first because the atlas decides whether shapes are needed, and the sectors come before the
 * crossings, whose codes are looked up among them. The order in which sectors are read gives the
 * indices by which they are known afterwards.
 */
#include "tools/map_import/Description.h"

#include <algorithm>
#include <boost/json/value_to.hpp>
#include <stdexcept>

#include "tools/map_import/Json.h"

namespace MapImport {
namespace {

namespace json = boost::json;
using Colors = std::vector<std::string>;

constexpr double kDefaultAverageStars = 5;
constexpr double kDefaultGap = 0.02;
// One point for every 3 degrees of the turn.
constexpr int kEllipsePoints = 120;
const Colors kNightStates{"#222c58", "#313f78", "#4a5fa3", "#e3f1ff"};
const Colors kNightSky{"#060a22", "#111b45"};
const Colors kNightPalette{"#2fa394", "#cc5f84", "#4592dc", "#68a554", "#8a78e0", "#cf7659", "#b866bf"};

// The value must also fit the type asked for, as value_to throws when it cannot convert. Points
// take their own route through ToPoint.
template <class T>
T Member(const json::value& a_object, std::string_view a_name) {
    const json::value* member = a_object.as_object().if_contains(a_name);
    if (!member)
        throw std::runtime_error("a member \"" + std::string(a_name) + "\" is missing");
    if constexpr (std::is_same_v<T, Point>)
        return ToPoint(*member);
    else
        return json::value_to<T>(*member);
}

// A member that is there goes through Member, so a value of the wrong type throws instead of
// giving way to the default.
template <class T>
std::optional<T> Optional(const json::value& a_object, std::string_view a_name) {
    return a_object.as_object().contains(a_name) ? std::optional(Member<T>(a_object, a_name)) : std::nullopt;
}

json::array List(const json::value& a_object, std::string_view a_name) {
    return Optional<json::array>(a_object, a_name).value_or(json::array());
}

// An object stands for an ellipse, and anything else must be an array of points. An empty array,
// which is what an absent crop becomes, gives an empty ring.
Ring ToRing(const json::value& a_shape) {
    if (a_shape.is_object())
        return Ellipse(Member<Point>(a_shape, "centre"), Member<Point>(a_shape, "radii"), kEllipsePoints);
    Ring ring;
    for (const json::value& point : a_shape.as_array())
        ring.push_back(ToPoint(point));
    return ring;
}

// The type of each JSON value picks the alternative: a string becomes a name, and anything else is
// read as a point.
std::vector<LandName> ToLand(const json::array& a_names) {
    std::vector<LandName> land;
    for (const json::value& name : a_names)
        land.push_back(name.is_string() ? LandName(std::string(name.as_string())) : LandName(ToPoint(name)));
    return land;
}

// Seed, stars and inset stay unset when absent, so that later code can tell this from a given
// value, whereas swell falls back to 0 and the colour to an empty string.
SectorDescription ToSector(const json::value& a_sector, int a_zone) {
    SectorDescription sector{.code = Member<std::string>(a_sector, "code"),
                             .name = Member<std::string>(a_sector, "name"),
                             .zone = a_zone,
                             .land = ToLand(Member<json::array>(a_sector, "land")),
                             .seed = Optional<Point>(a_sector, "seed"),
                             .stars = Optional<int>(a_sector, "stars"),
                             .swell = Optional<double>(a_sector, "swell").value_or(0),
                             .color = Optional<std::string>(a_sector, "color").value_or("")};
    // The inset may be left out as a whole, but once it is there its three members are required.
    if (const json::value* inset = a_sector.as_object().if_contains("inset"))
        sector.inset = {Member<Point>(*inset, "from"), Member<Point>(*inset, "to"), Member<double>(*inset, "scale")};
    return sector;
}

// Gives the position in reading order. If two sectors share a code the first is taken, and an
// unknown code stops the import instead of quietly losing the crossing.
int IndexOf(const std::vector<SectorDescription>& a_sectors, const json::value& a_code) {
    const std::string code(a_code.as_string());
    const auto found = std::ranges::find(a_sectors, code, &SectorDescription::code);
    if (found == a_sectors.end())
        throw std::runtime_error("a crossing names " + code + ", which is not on the map");
    return static_cast<int>(found - a_sectors.begin());
}

}  // namespace

Description Description::Read(const std::filesystem::path& a_file) {
    const json::value root = ReadJson(a_file);
    Description map{.gameMode = Member<std::string>(root, "GameMode"),
                    .atlas = Optional<std::string>(root, "atlas").value_or(""),
                    .centre = Optional<Point>(root, "centre").value_or(Point(0)),
                    .crop = ToRing(List(root, "crop")),
                    .averageStars = Optional<double>(root, "averageStars").value_or(kDefaultAverageStars),
                    .evenness = Optional<double>(root, "evenness").value_or(0),
                    .roughness = Optional<double>(root, "roughness").value_or(0),
                    .gap = Optional<double>(root, "gap").value_or(kDefaultGap),
                    .shared = ToLand(List(root, "shared")),
                    .colors = Optional<Colors>(root, "colors").value_or(kNightStates),
                    .skyColors = Optional<Colors>(root, "skyColors").value_or(kNightSky),
                    .palette = Optional<Colors>(root, "palette").value_or(kNightPalette)};

    if (map.IsInvented())
        for (const auto& shape : Member<json::object>(root, "shapes"))
            map.shapes[shape.key()] = ToRing(shape.value());

    const auto zones = Member<json::array>(root, "zones");
    // Sectors of all zones go into one flat list: zones [[A, B], [C]] give A, B and C the indices
    // 0, 1 and 2 and the zones 0, 0 and 1.
    for (int zone = 0; zone < std::ssize(zones); ++zone)
        for (const json::value& sector : zones[zone].as_array())
            map.sectors.push_back(ToSector(sector, zone));

    // A pair with fewer than two codes throws in at().
    for (const json::value& pair : List(root, "crossings"))
        map.crossings.emplace_back(IndexOf(map.sectors, pair.at(0)), IndexOf(map.sectors, pair.at(1)));
    for (const json::value& decor : List(root, "decor"))
        map.decor.push_back(
            {Member<std::string>(decor, "kind"), Member<Point>(decor, "at"), Member<double>(decor, "size")});
    return map;
}

}  // namespace MapImport
