#include "tools/art_baker/ContinentCard.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <limits>
#include <set>

#include "tools/art_baker/Color.h"

namespace Art {
namespace {

using Point = glm::dvec2;

// In pixels of the card.
constexpr double kSize = 720;
constexpr double kMargin = 28;
constexpr double kStarGap = 92;
constexpr double kCharacterGap = 210;
constexpr double kCharacterSize = 76;

constexpr std::size_t kCharacterCount = 3;
constexpr const char* kFaces[kCharacterCount] = {"Faces[Happy_0]", "Faces[Sweet_0]", "Faces[Curious_0]"};

struct Country {
    std::string code;
    Color color;
    std::vector<std::vector<Point>> rings;
    std::vector<Point> stars;
};

struct Star {
    Point place;
    std::string code;
};

Country ReadCountry(const json::object& a_sector) {
    const auto origin = Numbers(a_sector, "position", {0, 0});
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
    std::vector<Point*> points;
    for (Country& country : a_countries) {
        for (auto& ring : country.rings) {
            for (Point& point : ring)
                points.push_back(&point);
        }
        for (Point& star : country.stars)
            points.push_back(&star);
    }
    Point least(std::numeric_limits<double>::max());
    Point most = -least;
    for (const Point* point : points) {
        least = glm::min(least, *point);
        most = glm::max(most, *point);
    }
    const double scale = (kSize - 2 * kMargin) / std::max(most.x - least.x, most.y - least.y);
    for (Point* point : points)
        *point = (*point - (least + most) / 2.0) * scale + kSize / 2;
}

bool IsClearOf(const std::vector<Star>& a_stars, Point a_place, double a_gap) {
    return std::none_of(a_stars.begin(), a_stars.end(),
                        [&](const Star& a_star) { return glm::distance(a_star.place, a_place) < a_gap; });
}

/// Evenly spread stars, those of the map's first countries first.
std::vector<Star> ChooseStars(const std::vector<Country>& a_countries) {
    std::vector<Star> stars;
    for (const Country& country : a_countries) {
        for (const Point place : country.stars) {
            if (IsClearOf(stars, place, kStarGap))
                stars.push_back({place, country.code.substr(0, country.code.find('-'))});
        }
    }
    return stars;
}

std::vector<Star> ChooseCharacters(const std::vector<Star>& a_stars) {
    std::vector<Star> characters;
    std::set<std::string> codes;
    for (const Star& star : a_stars) {
        const Point offCentre = glm::abs(star.place - kSize / 2);
        const bool fits = std::max(offCentre.x, offCentre.y) < kSize / 2 - kCharacterSize;
        if (characters.size() < kCharacterCount && fits && IsClearOf(characters, star.place, kCharacterGap) &&
            codes.insert(star.code).second)
            characters.push_back(star);
    }
    return characters;
}

/// Path data of the shortest lines that join all the stars.
std::string Links(std::vector<Star> a_stars) {
    std::string path;
    for (std::size_t joined = 1; joined < a_stars.size(); ++joined) {
        std::size_t from = 0, to = joined;
        for (std::size_t inside = 0; inside < joined; ++inside) {
            for (std::size_t outside = joined; outside < a_stars.size(); ++outside) {
                if (glm::distance(a_stars[inside].place, a_stars[outside].place) <
                    glm::distance(a_stars[from].place, a_stars[to].place))
                    std::tie(from, to) = std::pair(inside, outside);
            }
        }
        const Point start = a_stars[from].place, end = a_stars[to].place;
        path += fmt::format("M{:.1f} {:.1f} {:.1f} {:.1f}", start.x, start.y, end.x, end.y);
        std::swap(a_stars[joined], a_stars[to]);
    }
    return path;
}

std::string Land(const std::vector<Country>& a_countries) {
    std::string shapes;
    for (const Country& country : a_countries) {
        std::string path;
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

json::object ContinentCard(const json::object& a_map) {
    std::vector<Country> countries;
    for (const json::value& sector : a_map.at("allSectors").as_array())
        countries.push_back(ReadCountry(sector.as_object()));
    FitToCard(countries);

    const std::vector<Star> stars = ChooseStars(countries);
    std::string dots;
    for (const Star& star : stars)
        dots += fmt::format("M{:.1f} {:.1f}h0", star.place.x, star.place.y);

    json::array layers;
    layers.push_back(json::object{
        {"svg", "pictures/continent.svg"},
        {"with", json::object{{"land", Land(countries)}, {"links", Links(stars)}, {"stars", dots}}}});
    for (const Star& star : ChooseCharacters(stars)) {
        const Point corner = star.place - kCharacterSize / 2;
        layers.push_back(json::object{{"sprites", json::array{"Bodies[" + star.code + "]", kFaces[layers.size() - 1]}},
                                      {"box", {corner.x, corner.y, kCharacterSize, kCharacterSize}}});
    }
    return {{"size", kSize}, {"trim", true}, {"layers", std::move(layers)}};
}

}  // namespace Art
