#pragma once

#include <string>
#include <vector>

/// A file of content/maps as the player meets it, with every length in world units.
struct MapFile {
    struct Point {
        double x, y;
    };
    using Ring = std::vector<Point>;

    struct Shape {
        /// The country's code or the decor's kind.
        std::string id;
        Point position;
        std::vector<Ring> outline;
        Point min, max;

        /// What is wrong with the outline as a set of filled, counter-clockwise polygons; empty when nothing is.
        std::string OutlineFault() const;
        /// From the point to the rim; negative outside.
        double Depth(Point a_point) const;
        bool Touches(const Shape& a_other) const;
        bool IsNearLine(Point a_from, Point a_to, double a_reach) const;
    };

    struct Sector : Shape {
        std::string name;
        std::string color;
        int childIdx;
        int zone;
        std::vector<int> neighbours;
        std::vector<Point> stars;

        bool IsOffered() const { return stars.size() >= 3 && id.find('-') == std::string::npos; }
    };

    std::string gameMode;
    double closestZoom, widestZoom, choosingZoom;
    std::vector<std::string> colors;
    std::vector<std::string> skyColors;
    std::vector<Sector> sectors;
    std::vector<Shape> decor;

    static MapFile Load(const std::string& a_mode);

    /// Whether a drag between two stars buys just that link when their sectors are all that the player owns.
    bool CanLink(const Sector& a_first, Point a_from, const Sector& a_second, Point a_to) const;
};

double Distance(MapFile::Point a_from, MapFile::Point a_to);
