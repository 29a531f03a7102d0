#include "tools/map_import/Stars.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

#include "tools/map_import/Cartogram.h"

namespace MapImport {
namespace {

constexpr double kStep = 0.01;
/// From a star's centre to the rim or to decor.
constexpr double kStarMargin = 0.072;
constexpr double kSpacing = 0.245;
constexpr double kTightestSpacing = 0.17;
constexpr double kFirstLink = 0.27;
/// The width of a price tag over its height.
constexpr double kTagAspect = 1.5;
/// How much depth inside the sector a tag gives up for each unit that it comes nearer the middle.
constexpr double kTagCentring = 0.15;

constexpr int kSweeps = 3;
constexpr int kAttempts = 14;
constexpr int kRelaxations = 20;

/// What an arrangement is marked down for, against the mean squared distance from the land to its nearest star.
constexpr double kInnerLinkWeight = 0.03;
constexpr double kBorderLinkWeight = 0.01;
constexpr double kMissingLinkPenalty = 0.01;
constexpr double kUnplayablePenalty = 10;

using Points = std::vector<Point>;

double Squared(double a_value) {
    return a_value * a_value;
}

size_t NearestOf(const Points& a_points, Point a_to) {
    const auto apart = [&](Point a_point) { return glm::dot(a_point - a_to, a_point - a_to); };
    return std::ranges::min_element(a_points, {}, apart) - a_points.begin();
}

Point MeanOf(const Points& a_points) {
    Point sum(0);
    for (Point point : a_points)
        sum += point;
    return sum / static_cast<double>(a_points.size());
}

/// What a sector offers its stars.
struct Ground {
    Points land;
    /// The part of `land` on which a star may stand.
    Points spots;
    Points rim;
    /// Where stars should stand for sea crossings to be short.
    Points harbours;
};

Ground Survey(const Layout& a_layout, const Sector& a_sector) {
    auto isLand = Grid<int>::Over(a_sector.bounds.Grown(2 * kStep), kStep);
    for (int i : SamplesInside(isLand, a_sector.outline))
        isLand[i] = true;
    for (const Shape& decor : a_layout.decor)
        for (int i : SamplesInside(isLand, decor.outline))
            isLand[i] = false;
    const Grid<double> depth = DistanceToSet(isLand.Map([&](int a_index) { return !isLand[a_index]; }));

    Ground ground;
    for (int i = 0; i < depth.Count(); ++i) {
        if (isLand[i])
            ground.land.push_back(depth.PointAt(i));
        if (isLand[i] && depth[i] < 2 * kStep)
            ground.rim.push_back(depth.PointAt(i));
        if (depth[i] >= kStarMargin)
            ground.spots.push_back(depth.PointAt(i));
    }
    return ground;
}

Point TagPosition(const Ground& a_ground) {
    const Point middle = MeanOf(a_ground.land);
    return std::ranges::max(a_ground.spots, {}, [&](Point a_spot) {
        double room = kInfinity;
        for (Point edge : a_ground.rim)
            room = std::min(room, glm::length((edge - a_spot) / Point(kTagAspect, 1)));
        return room - kTagCentring * glm::distance(a_spot, middle);
    });
}

void AddHarbours(Ground& a_first, Ground& a_second) {
    const auto facing = [&](Point a_spot) { return a_second.spots[NearestOf(a_second.spots, a_spot)]; };
    const Point harbour =
        std::ranges::min(a_first.spots, {}, [&](Point a_spot) { return glm::distance(a_spot, facing(a_spot)); });
    a_first.harbours.push_back(harbour);
    a_second.harbours.push_back(facing(harbour));
}

/// Searches for the stars of one sector while those of the others stand still.
class Arranger {
public:
    Arranger(Layout& a_layout, int a_sector, const Ground& a_ground)
        : m_layout(a_layout), m_sector(a_sector), m_ground(a_ground), m_stars(a_layout.sectors[a_sector].stars) {
        for (int other : m_layout.sectors[m_sector].adjacent)
            for (Point star : m_layout.sectors[other].stars)
                m_foreignStars.push_back(star);
    }

    /// Keeps the present stars unless one of several fresh arrangements is better.
    void Improve(int a_count, std::mt19937& a_random) {
        Points best = m_stars;
        double bestCost = best.empty() ? kInfinity : Cost();
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            m_stars.resize(a_count);
            for (Point& star : m_stars)
                star = m_ground.spots[a_random() % m_ground.spots.size()];
            for (int i = 0; i < kRelaxations; ++i)
                Relax();
            if (const double cost = Cost(); cost < bestCost) {
                bestCost = cost;
                best = m_stars;
            }
        }
        m_stars = best;
    }

    bool IsPlayable() const { return Cost() < kUnplayablePenalty; }

    /// The stars in the order in which the cheapest clear links reach them from the first one, each with the
    /// length of its link. Stars that cannot be reached are left out.
    std::vector<std::pair<Point, double>> Tour() const {
        Points left = m_stars;
        std::vector<std::pair<Point, double>> tour{{FirstStar(), 0}};
        std::erase(left, tour.front().first);
        while (!left.empty()) {
            std::pair next{Point(0), kLongestLink};
            for (const auto& reached : tour) {
                for (Point star : left) {
                    const double length = glm::distance(reached.first, star);
                    if (length < next.second && m_layout.IsClear(reached.first, m_sector, star, m_sector))
                        next = {star, length};
                }
            }
            if (next.second == kLongestLink)
                break;
            tour.push_back(next);
            std::erase(left, next.first);
        }
        return tour;
    }

private:
    /// A central star that has another close by, since the starting money has to pay for that link.
    Point FirstStar() const {
        const Point middle = MeanOf(m_stars);
        return std::ranges::min(m_stars, {}, [&](Point a_star) {
            const auto isClose = [&](Point a_other) { return glm::distance(a_star, a_other) < kFirstLink; };
            return std::pair(std::ranges::count_if(m_stars, isClose) < 2, glm::distance(a_star, middle));
        });
    }

    /// Lloyd's step: each star makes for the middle of the land nearest to it, and shies from stars too close.
    void Relax() {
        std::vector<Points> shares(m_stars.size());
        for (Point point : m_ground.land)
            shares[NearestOf(m_stars, point)].push_back(point);
        for (Point harbour : m_ground.harbours)
            shares[NearestOf(m_stars, harbour)] = {harbour};

        for (size_t i = 0; i < m_stars.size(); ++i) {
            Point aim = shares[i].empty() ? m_stars[i] : glm::mix(m_stars[i], MeanOf(shares[i]), 0.5);
            for (const Points* stars : std::initializer_list<const Points*>{&m_stars, &m_foreignStars})
                for (Point other : *stars)
                    if (const double apart = glm::distance(m_stars[i], other); apart > 0 && apart < kSpacing)
                        aim += (m_stars[i] - other) / apart * (kSpacing - apart) * 0.7;
            m_stars[i] = m_ground.spots[NearestOf(m_ground.spots, aim)];
        }
    }

    double Cost() const {
        double cost = 0;
        for (Point point : m_ground.land)
            cost += Squared(glm::distance(point, m_stars[NearestOf(m_stars, point)])) / m_ground.land.size();

        const auto tour = Tour();
        cost += kUnplayablePenalty * (m_stars.size() - tour.size() + CrowdedPairs());
        for (const auto& [star, length] : tour)
            cost += kInnerLinkWeight * Squared(length);

        for (int other : m_layout.sectors[m_sector].adjacent) {
            const double length = m_layout.ShortestLink(m_sector, other);
            cost += std::isinf(length) ? kMissingLinkPenalty : kBorderLinkWeight * Squared(length);
        }
        return cost;
    }

    int CrowdedPairs() const {
        int pairs = 0;
        for (auto star = m_stars.begin(); star != m_stars.end(); ++star) {
            const auto crowds = [&](Point a_other) { return glm::distance(*star, a_other) < kTightestSpacing; };
            pairs += std::count_if(m_stars.begin(), star, crowds) + std::ranges::count_if(m_foreignStars, crowds);
        }
        return pairs;
    }

    Layout& m_layout;
    int m_sector;
    const Ground& m_ground;
    Points& m_stars;
    Points m_foreignStars;
};

}  // namespace

void PlaceStars(const Description& a_map, Layout& a_layout) {
    const int sectors = static_cast<int>(a_layout.sectors.size());
    std::vector<Ground> grounds;
    for (int i = 0; i < sectors; ++i) {
        if (grounds.emplace_back(Survey(a_layout, a_layout.sectors[i])).spots.empty())
            throw std::runtime_error(a_map.sectors[i].code + " is too narrow for a star");
        a_layout.sectors[i].position = TagPosition(grounds[i]);
    }
    for (const auto& [first, second] : a_map.crossings)
        AddHarbours(grounds[first], grounds[second]);

    std::mt19937 random;
    for (int sweep = 0; sweep < kSweeps; ++sweep) {
        for (int i = 0; i < sectors; ++i) {
            Arranger arranger(a_layout, i, grounds[i]);
            int count = a_map.sectors[i].stars.value_or(StarsForArea(AreaOf(a_layout.sectors[i].outline)));
            do
                arranger.Improve(count, random);
            while (!arranger.IsPlayable() && --count >= 2);
        }
    }

    for (int i = 0; i < sectors; ++i) {
        const Arranger arranger(a_layout, i, grounds[i]);
        if (!arranger.IsPlayable())
            throw std::runtime_error("no clear links join well-spaced stars in " + a_map.sectors[i].code);
        std::ranges::transform(arranger.Tour(), a_layout.sectors[i].stars.begin(), &std::pair<Point, double>::first);
    }
}

}  // namespace MapImport
