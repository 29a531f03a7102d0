/*
 * Turns a map's JSON into the description of a square card: an SVG layer of land, links and star
 * dots at the bottom, and a character layer for each host above it. Sectors become Country
 * records, and FitToCard rewrites their points in place to card pixels, so the later steps work
 * only after it has run. One list of stars, the hosts' first and then others that keep their
 * distance, feeds both the links and the dots.
 */
#include "tools/art_baker/ContinentCard.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <limits>
#include <numeric>

#include "tools/art_baker/Color.h"

namespace Art {
namespace {

using Point = glm::dvec2;

// In pixels of the card.
constexpr double kSize = 720;
constexpr double kMargin = 28;
// The least distance between a star that AddEvenlySpread adds and those already chosen.
constexpr double kStarGap = 92;
constexpr double kCharacterSize = 76;

constexpr std::array kFaces{"Faces[Happy_0]", "Faces[Sweet_0]", "Faces[Curious_0]"};

struct Country {
    std::string code;
    Color color;
    // Rings and stars are in map units until FitToCard moves them to card pixels.
    std::vector<std::vector<Point>> rings;
    std::vector<Point> stars;
};

Country ReadCountry(const json::object& a_sector) {
    const auto origin = Numbers(a_sector, "position", {0, 0});
    // Outline and star positions are relative to the sector, and y is flipped because it grows
    // downwards in SVG. With a position of (10, 5), the point (2, 3) becomes (12, -8).
    const auto yDown = [&](double a_x, double a_y) { return Point(origin[0] + a_x, -origin[1] - a_y); };

    Country country{Text(a_sector, "countryCode"), Color::Parse(Text(a_sector, "color"))};
    for (const json::value& ring : a_sector.at("outline").as_array()) {
        country.rings.emplace_back();
        for (const json::value& point : ring.as_array())
            country.rings.back().push_back(yDown(point.at(0).to_number<double>(), point.at(1).to_number<double>()));
    }
    for (const json::value& star : a_sector.at("starDataConfigs").as_array())
        country.stars.push_back(
            yDown(star.at("positionX").to_number<double>(), star.at("positionY").to_number<double>()));
    return country;
}

void FitToCard(std::vector<Country>& a_countries) {
    // Pointers let one pass measure all points and another move them. The rings and star lists
    // must not grow in between, or the pointers would dangle.
    std::vector<Point*> points;
    for (Country& country : a_countries) {
        for (auto& ring : country.rings) {
            for (Point& point : ring)
                points.push_back(&point);
        }
        for (Point& star : country.stars)
            points.push_back(&star);
    }
    // The limits start inside out, so the first point replaces both of them.
    Point least(std::numeric_limits<double>::max());
    Point most = -least;
    for (const Point* point : points) {
        least = glm::min(least, *point);
        most = glm::max(most, *point);
    }
    // The longer side of the bounding box fills the card between its margins, 720 - 2 * 28 = 664
    // pixels. Using one scale for both axes keeps the proportions: a map 332 wide and 200 high is
    // doubled to 664 by 400 and centred.
    const double scale = (kSize - 2 * kMargin) / std::max(most.x - least.x, most.y - least.y);
    for (Point* point : points)
        *point = (*point - (least + most) / 2.0) * scale + kSize / 2;
}

/// The star nearest the middle of that country's stars.
Point CentralStar(const std::vector<Country>& a_countries, const std::string& a_code) {
    const auto country = std::find_if(a_countries.begin(), a_countries.end(),
                                      [&](const Country& a_country) { return a_country.code == a_code; });
    if (country == a_countries.end() || country->stars.empty())
        throw std::runtime_error("a continent's card names " + a_code + ", which has no star on its map");
    const auto& stars = country->stars;
    const Point middle = std::accumulate(stars.begin(), stars.end(), Point(0)) / static_cast<double>(stars.size());
    // The mean usually falls between stars, so the nearest real star is taken, and the first one
    // of equals.
    return *std::min_element(stars.begin(), stars.end(), [&](Point a_one, Point a_other) {
        return glm::distance(a_one, middle) < glm::distance(a_other, middle);
    });
}

// Takes a star only when all stars chosen so far are at least kStarGap away. Stars already in the
// list stay, even two hosts' stars that are closer than that. The outcome depends on the order of
// the countries and of their stars.
void AddEvenlySpread(std::vector<Point>& a_stars, const std::vector<Country>& a_countries) {
    for (const Country& country : a_countries) {
        for (const Point star : country.stars) {
            if (std::none_of(a_stars.begin(), a_stars.end(),
                             [&](Point a_other) { return glm::distance(a_other, star) < kStarGap; }))
                a_stars.push_back(star);
        }
    }
}

/// Path data of the shortest lines that join all the stars.
std::string Links(std::vector<Point> a_stars) {
    std::string path;
    // Prim's algorithm: the first `joined` stars are linked already, and each round adds the
    // shortest line from one of them to a star outside. That makes n - 1 lines for n stars, and
    // none for a single star or an empty list.
    for (std::size_t joined = 1; joined < a_stars.size(); ++joined) {
        std::size_t from = 0, to = joined;
        for (std::size_t inside = 0; inside < joined; ++inside) {
            for (std::size_t outside = joined; outside < a_stars.size(); ++outside) {
                if (glm::distance(a_stars[inside], a_stars[outside]) < glm::distance(a_stars[from], a_stars[to]))
                    std::tie(from, to) = std::pair(inside, outside);
            }
        }
        const Point start = a_stars[from], end = a_stars[to];
        // SVG reads the second pair of numbers after M as a line to that point.
        path += fmt::format("M{:.1f} {:.1f} {:.1f} {:.1f}", start.x, start.y, end.x, end.y);
        // Moves the new star to the end of the linked ones, which keeps them at the front of the
        // list. The list is this function's own copy, so the caller's order does not change.
        std::swap(a_stars[joined], a_stars[to]);
    }
    return path;
}

std::string Land(const std::vector<Country>& a_countries) {
    std::string shapes;
    for (const Country& country : a_countries) {
        std::string path;
        // All rings of a country go into one path, each closed by its own Z.
        for (const auto& ring : country.rings) {
            path += 'M';
            for (const Point point : ring)
                path += fmt::format("{:.1f} {:.1f} ", point.x, point.y);
            path += 'Z';
        }
        shapes += fmt::format(R"(<path d="{}" fill="{}" stroke="{}"/>)", path, country.color.ToText(),
                              country.color.Lighter().Lighter().ToText());
    }
    return shapes;
}

}  // namespace

json::object ContinentCard(const json::object& a_map, const std::vector<std::string>& a_hosts) {
    std::vector<Country> countries;
    for (const json::value& sector : a_map.at("allSectors").as_array())
        countries.push_back(ReadCountry(sector.as_object()));
    FitToCard(countries);

    std::vector<Point> stars;
    json::array layers;
    for (const std::string& code : a_hosts) {
        // The list holds only the hosts placed so far, so its size is this host's index. The faces
        // repeat from the fourth host on.
        const char* face = kFaces[stars.size() % kFaces.size()];
        // Centres the character on its star: a star at (360, 360) gives a box whose corner is at
        // (322, 322).
        const Point corner = stars.emplace_back(CentralStar(countries, code)) - kCharacterSize / 2;
        layers.push_back(json::object{{"sprites", json::array{"Bodies[" + code + "]", face}},
                                      {"box", {corner.x, corner.y, kCharacterSize, kCharacterSize}}});
    }
    // This must follow the loop above. The hosts' stars have to be in the list first for the
    // others to keep away from them, and extra stars would upset the choice of faces.
    AddEvenlySpread(stars, countries);

    std::string dots;
    // A line of no length shows as a dot only when its stroke has round or square caps.
    for (const Point star : stars)
        dots += fmt::format("M{:.1f} {:.1f}h0", star.x, star.y);
    const json::object paths{{"land", Land(countries)}, {"links", Links(stars)}, {"stars", dots}};
    // Layers are painted in order, so the map goes in front of the list to lie under the
    // characters.
    layers.insert(layers.begin(), json::object{{"svg", "pictures/continent.svg"}, {"with", paths}});
    return {{"size", kSize}, {"trim", true}, {"layers", std::move(layers)}};
}

}  // namespace Art
