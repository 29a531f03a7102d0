#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "tools/map_import/Geometry.h"

namespace MapImport {

/// Land by its name in the atlas, or the one piece of land under a place.
using LandName = std::variant<std::string, Point>;

/// Draws a sector somewhere other than where it lies.
struct Inset {
    Point from;
    Point to;
    double scale;
};

struct SectorDescription {
    std::string code;
    std::string name;
    int zone;
    std::vector<LandName> land;
    std::optional<Point> seed;
    std::optional<Inset> inset;
    std::optional<int> stars;
    double swell;
    /// Empty for one of the palette.
    std::string color;
};

struct DecorDescription {
    std::string kind;
    Point at;
    double size;
};

/// One file of tools/map_import/maps, whose members the README explains. Places are longitude and latitude on a map
/// with an atlas, and world units on an invented one.
struct Description {
    std::string gameMode;
    std::string atlas;
    Point centre;
    Ring crop;
    double averageStars;
    double evenness;
    std::map<std::string, Ring> shapes;
    double roughness;
    double gap;
    std::vector<SectorDescription> sectors;
    std::vector<LandName> shared;
    /// Pairs of indices into `sectors`.
    std::vector<std::pair<int, int>> crossings;
    std::vector<DecorDescription> decor;
    std::vector<std::string> colors;
    std::vector<std::string> skyColors;
    std::vector<std::string> palette;

    static Description Read(const std::filesystem::path& a_file);

    bool IsInvented() const { return atlas.empty(); }
};

}  // namespace MapImport
