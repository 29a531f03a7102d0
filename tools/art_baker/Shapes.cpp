/*
 * Writes small SVG documents as text from the numbers in a layer. Rounded and Path take their fill
 * and stroke from Ink, Stars repeats a random tile around itself, and all three wrap their body
 * with Document.
 */
#include "tools/art_baker/Shapes.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <random>

namespace Art::Shapes {
namespace {

constexpr double kPathGrid = 24;
constexpr std::array kStarTints{"#ffffff", "#cfe0ff", "#a9c4ff", "#ffe9f2", "#d9ccff"};
/// Stars of this radius or more get a halo and four points.
constexpr double kTwinkleRadius = 2.4;

// Sets only a viewBox, so these are the units of the body, and the renderer decides the final
// size.
std::string Document(double a_width, double a_height, std::string_view a_body) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">{}</svg>)", a_width, a_height,
                       a_body);
}

std::string Ink(const json::object& a_layer) {
    const std::string color = Text(a_layer, "color", "#ffffff");
    const double stroke = Number(a_layer, "stroke", 0);
    // A shape without a stroke is filled, as it would be invisible otherwise. With a stroke it is
    // hollow unless the layer turns "filled" on.
    const bool filled = stroke == 0 || IsOn(a_layer, "filled");
    return fmt::format(R"(fill="{}" fill-rule="evenodd" stroke="{}" stroke-width="{}" )"
                       R"(stroke-linecap="round" stroke-linejoin="round")",
                       filled ? color : "none", color, stroke);
}

std::string Star(double a_x, double a_y, double a_radius, const char* a_tint, double a_opacity) {
    // Both shapes are drawn at unit size and scaled by the radius, so the halo reaches four radii
    // out: 9.6 units for a star of 2.4. It refers to the gradient "halo", which the surrounding
    // document must define, as Stars does.
    const char* shape = a_radius < kTwinkleRadius ? R"(<circle r="1"/>)"
                                                  : R"svg(<circle r="4" fill="url(#halo)"/><circle r=".8"/>)svg"
                                                    R"(<path d="M0-3Q.3-.3 3 0 .3.3 0 3-.3.3-3 0-.3-.3 0-3"/>)";
    return fmt::format(R"svg(<g transform="translate({} {}) scale({})" fill="{}" fill-opacity="{}">{}</g>)svg", a_x,
                       a_y, a_radius, a_tint, a_opacity, shape);
}

}  // namespace

std::string Rounded(const json::object& a_layer, double a_width, double a_height) {
    const double stroke = Number(a_layer, "stroke", 0);
    // A stroke lies half on each side of its edge, so the rectangle shrinks to keep the stroke
    // inside the picture. With a width of 100, a stroke of 4 and a radius of 10, it starts at 2,
    // is 96 wide and has a radius of 8, and the stroke's outer edge has the full 100 and 10.
    return Document(
        a_width, a_height,
        fmt::format(R"(<rect x="{0}" y="{0}" width="{1}" height="{2}" rx="{3}" {4}/>)", stroke / 2, a_width - stroke,
                    a_height - stroke, Number(a_layer, "rounded", 0) - stroke / 2, Ink(a_layer)));
}

std::string Path(const json::object& a_layer) {
    return Document(kPathGrid, kPathGrid, fmt::format(R"(<path d="{}" {}/>)", Text(a_layer, "path"), Ink(a_layer)));
}

std::string Stars(const json::object& a_layer, double a_width, double a_height) {
    // The engine's raw numbers are the same everywhere; the standard distributions' are not.
    std::mt19937 engine(static_cast<unsigned>(Number(a_layer, "seed", 1)));
    // Dividing by 2^32 gives a number from 0 up to but not including 1.
    const auto chance = [&] { return engine() / (1.0 + std::mt19937::max()); };
    const auto radii = Numbers(a_layer, "radius", {0.7, 2});

    std::string body = R"(<radialGradient id="halo"><stop stop-color="#bcd2ff" stop-opacity=".45"/>)"
                       R"(<stop offset="1" stop-color="#bcd2ff" stop-opacity="0"/></radialGradient><g id="tile">)";
    for (int count = static_cast<int>(Number(a_layer, "stars", 0)); count > 0; --count) {
        // The order of the draws is part of the picture: one more or one fewer changes all stars
        // after it. Separate statements fix that order, which C++ leaves open within an argument
        // list.
        const double x = chance() * a_width;
        const double y = chance() * a_height;
        // Cubing favours small stars: a draw of 0.5 becomes 0.125, which makes a radius of 0.8625
        // between 0.7 and 2.
        const double radius = std::lerp(radii[0], radii[1], std::pow(chance(), 3));
        const double opacity = std::lerp(0.35, 1.0, chance());
        body += Star(x, y, radius, kStarTints[engine() % kStarTints.size()], opacity);
    }
    body += "</g>";
    // Eight copies surround the tile. A star that sticks out on the right is completed on the left
    // by the copy in column -1, and the viewBox cuts off the rest.
    for (const int column : {-1, 0, 1}) {
        for (const int row : {-1, 0, 1}) {
            if (column != 0 || row != 0)
                body += fmt::format(R"(<use href="#tile" x="{}" y="{}"/>)", column * a_width, row * a_height);
        }
    }
    return Document(a_width, a_height, body);
}

}  // namespace Art::Shapes
