/*
 * Checks every map file against what the game needs: sound outlines, spaced stars, links that can
 * be bought, connected zones and colours that can be told apart. Each row of kModes becomes one
 * run of the Maps tests, and the fixture loads that row's map anew for each test. Much of the code
 * uses a sector's childIdx as its index in map.sectors, a rule that
 * HoldEnoughCountriesUnderCodesOfTheirOwn checks. The simulated games assume that stars and
 * neighbours can be linked, which two other tests check.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>

#include "tests/content/ContentFiles.h"
#include "tests/content/MapFile.h"

namespace {

using namespace testing;
using Point = MapFile::Point;
using Sector = MapFile::Sector;

/// Prices grow with the square of the length. No link that the player has to buy may be longer than these.
constexpr double kLongestLink = 0.56;
// 0.3 squared is 0.09, just under 0.0925, the smallest longestLinkSquared among the kStarts of
// BalanceTest.cpp. Raising this limit to 0.31 (0.0961) would allow first links that some of those
// starts cannot pay for.
constexpr double kLongestFirstLink = 0.3;

// What one map file is held to. The fewest countries are counted by code without the "-2" kind of
// suffix, so further parts of a country do not help to reach the number.
struct Mode {
    std::string name;
    int fewestCountries;
    std::string codePattern;
    /// A sample of real borders and sea crossings.
    std::vector<std::pair<std::string, std::string>> borders;

    bool IsEvent() const { return name.starts_with("EVENT"); }
};

// GoogleTest finds this by its name and uses it to show the parameter of a failed test, here as
// the path of the file to mend.
void PrintTo(const Mode& a_mode, std::ostream* a_stream) {
    *a_stream << "content/maps/" << a_mode.name << ".json";
}

// The continents must come first, as many as kContinents holds, because the Continents suite takes
// that many rows from the front. Event rows leave out the borders, which are then empty.
const Mode kModes[] = {
    {"EUROPE", 35, "[A-Z]{2}", {{"PT", "ES"}, {"FR", "DE"}, {"DE", "DK"}, {"GB", "FR"}, {"GR", "TR"}}},
    {"ASIA", 35, "[A-Z]{2}", {{"IN", "PK"}, {"JP", "KR"}, {"TH", "MY"}, {"IR", "IQ"}, {"MN", "RU"}}},
    {"USA", 45, "US[A-Z]{2}", {{"USCA", "USNV"}, {"USNY", "USPA"}, {"USTX", "USOK"}, {"USAK", "USWA"}}},
    {"SOUTH_AMERICA", 12, "[A-Z]{2}", {{"AR", "UY"}, {"CO", "VE"}, {"PE", "BO"}}},
    {"CANADA", 12, "CA[A-Z]{2}", {{"CAON", "CAQC"}, {"CAAB", "CABC"}, {"CAPE", "CANB"}}},
    {"AFRICA", 35, "[A-Z]{2}", {{"EG", "SD"}, {"KE", "TZ"}, {"MG", "MZ"}, {"NG", "CM"}}},
    {"EVENT_MEDIEVAL", 7, "MED[A-Z]+"},
    {"EVENT_MARS", 7, "MARS[A-Z]+"},
    {"EVENT_ZOMBIE", 7, "ZOMB[A-Z]+"},
};

// Weighs the channels as the eye does and gives 0 for black up to 1 for white; "#ff0000" gives
// 0.299. A malformed colour fails the expectation, but the reading goes on and may then throw from
// substr or stoi.
double Brightness(const std::string& a_color) {
    EXPECT_THAT(a_color, MatchesRegex("#[0-9a-f]{6}"));
    const auto channel = [&](int a_index) {
        return std::stoi(a_color.substr(1 + 2 * a_index, 2), nullptr, 16) / 255.0;
    };
    return 0.299 * channel(0) + 0.587 * channel(1) + 0.114 * channel(2);
}

class Maps : public TestWithParam<Mode> {
protected:
    // Must stay declared before the map, whose initialiser reads the name from it.
    const Mode& mode = GetParam();
    const MapFile map = MapFile::Load(mode.name);

    bool IsFairLink(const Sector& a_first, Point a_from, const Sector& a_second, Point a_to) const {
        return Distance(a_from, a_to) <= kLongestLink && map.CanLink(a_first, a_from, a_second, a_to);
    }

    // The keys come out in ascending order and the members in the order of the file, so begin,
    // rbegin and front have a fixed meaning for the callers.
    std::map<int, std::vector<int>> Zones() const {
        std::map<int, std::vector<int>> zones;
        for (const Sector& sector : map.sectors)
            zones[sector.zone].push_back(sector.childIdx);
        return zones;
    }

    /// Plays from one country, buying at random among the countries and zones on offer. Every country that is bought
    /// earns its key, which the two tests of links guarantee.
    std::set<int> CountriesOwnedInTheEnd(const Sector& a_start, std::mt19937& a_random) const {
        auto closedZones = Zones();
        const auto sizeOf = [](const auto& a_zone) { return a_zone.second.size(); };
        // The smallest zone sets the price of every zone. It is sought before the starting zone,
        // which is open from the outset, leaves the list, so that zone can set the price too.
        const size_t zonePrice = sizeOf(*std::ranges::min_element(closedZones, {}, sizeOf));
        closedZones.erase(a_start.zone);

        std::set<int> owned{a_start.childIdx};
        const auto bordersOwned = [&](int a_sector) {
            return std::ranges::any_of(map.sectors[a_sector].neighbours, [&](int a_i) { return owned.contains(a_i); });
        };
        // Every country owned counts as one key earned, the first one included. With 5 owned, 4
        // keys spent and a price of 4, one key is left and zones stay out of reach until 8 are
        // owned. Each round adds a country or opens a zone, so the loop ends. The subtraction
        // cannot wrap, as keys are spent only when enough are left.
        for (size_t keysSpent = 0;;) {
            std::vector<int> offered;
            for (const Sector& sector : map.sectors)
                if (!owned.contains(sector.childIdx) && !closedZones.contains(sector.zone) &&
                    bordersOwned(sector.childIdx))
                    offered.push_back(sector.childIdx);
            const size_t choices = offered.size() + (owned.size() - keysSpent >= zonePrice ? closedZones.size() : 0);
            if (choices == 0)
                return owned;

            // One number picks from both kinds of offer: with 3 countries and 2 zones, 0 to 2 are
            // countries and 4 is the second zone still closed.
            if (const size_t choice = a_random() % choices; choice < offered.size()) {
                owned.insert(offered[choice]);
            } else {
                // Extracting the node opens the zone, since it is no longer among the closed ones,
                // and keeps its members at hand for the check below.
                const auto zone = closedZones.extract(std::next(closedZones.begin(), choice - offered.size()));
                keysSpent += zonePrice;
                // A zone without a border to the player's countries would offer nothing to buy, so
                // its first country comes with it.
                if (std::ranges::none_of(zone.mapped(), bordersOwned))
                    owned.insert(zone.mapped().front());
            }
        }
    }
};

TEST_P(Maps, HoldEnoughCountriesUnderCodesOfTheirOwn) {
    EXPECT_EQ(map.gameMode, mode.name);
    std::set<std::string> codes;
    std::set<std::string> countries;
    for (const Sector& sector : map.sectors) {
        // The number of codes seen so far is the sector's index as long as no code repeats.
        // Neighbours are given as such indexes, so a wrong childIdx would send the other tests to
        // the wrong sector.
        EXPECT_EQ(sector.childIdx, std::ssize(codes)) << sector.id;
        EXPECT_TRUE(codes.insert(sector.id).second) << sector.id << " is there twice";
        EXPECT_THAT(sector.id, MatchesRegex(mode.codePattern + "(-[0-9]+)?"));
        // "GB-2" is cut to "GB", and the subset check below then demands a sector whose code is
        // plain "GB".
        countries.insert(sector.id.substr(0, sector.id.find('-')));
    }
    EXPECT_THAT(countries, IsSubsetOf(codes)) << "a further part belongs to no country";
    EXPECT_GE(std::ssize(countries), mode.fewestCountries);
    EXPECT_LE(map.sectors.size(), mode.IsEvent() ? 12u : 255u);
}

TEST_P(Maps, AgreeWithTheListThatCharactersAreDrawnFrom) {
    // Both lists must agree in order as well as in content, since they are compared index by
    // index. The size is asserted first to keep those indexes in range.
    const boost::json::array listed = LoadContentJson("countries.json").at(mode.name).as_array();
    ASSERT_EQ(listed.size(), map.sectors.size()) << "in countries.json";
    for (size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(std::string(listed[i].at("code").as_string()), map.sectors[i].id) << "in countries.json";
        EXPECT_EQ(std::string(listed[i].at("name").as_string()), map.sectors[i].name) << "in countries.json";
    }
}

TEST_P(Maps, HaveSoundOutlinesThatLieApart) {
    for (const Sector& sector : map.sectors) {
        // Stops the test at the first bad outline, because the depth and touch checks below mean
        // little on an invalid polygon.
        ASSERT_EQ(sector.OutlineFault(), "") << sector.id;
        EXPECT_GT(sector.Depth(sector.position), 0.05) << sector.id << " has its lock on or beyond its rim";
        // Comparing only with the sectors before it takes each pair once and keeps a sector from
        // being compared with itself.
        for (int i = 0; i < sector.childIdx; ++i)
            EXPECT_FALSE(sector.Touches(map.sectors[i])) << sector.id << " touches " << map.sectors[i].id;
    }
}

TEST_P(Maps, HaveAFewObstaclesThatCoverNoStarOrLock) {
    EXPECT_GE(map.decor.size(), 3u);
    for (const MapFile::Shape& decor : map.decor) {
        EXPECT_THAT(decor.id, MatchesRegex("storm|mountains|whirlpool|iceberg|volcano|forest|crater|ruins|toxic"));
        ASSERT_EQ(decor.OutlineFault(), "") << decor.id;
        for (const Sector& sector : map.sectors) {
            // Depth is negative outside, so a value below -0.055 means that the point lies outside
            // the obstacle, more than 0.055 from its rim.
            EXPECT_LT(decor.Depth(sector.position), -0.055) << decor.id << " covers the lock of " << sector.id;
            for (Point star : sector.stars)
                EXPECT_LT(decor.Depth(star), -0.055) << decor.id << " covers a star of " << sector.id;
        }
    }
}

TEST_P(Maps, SpreadTheirStarsEvenlyInsideTheirCountries) {
    std::vector<double> gaps;
    for (const Sector& sector : map.sectors) {
        EXPECT_THAT(sector.stars.size(), AllOf(Ge(2u), Le(12u))) << sector.id;
        // The star must be a reference into the vector: its address gives the index in the trace
        // and tells it from its rivals below.
        for (const Point& star : sector.stars) {
            SCOPED_TRACE(Message() << sector.id << ", star " << &star - sector.stars.data());
            EXPECT_GT(sector.Depth(star), 0.055);
            // The star is skipped by address, not by place, so a second star on the same spot
            // gives a gap of 0 and fails.
            double gap = INFINITY;
            for (const Sector& other : map.sectors)
                for (const Point& rival : other.stars)
                    gap = &rival == &star ? gap : std::min(gap, Distance(star, rival));
            EXPECT_GE(gap, 0.15);
            gaps.push_back(gap);
        }
    }
    const double stars = static_cast<double>(gaps.size());
    // More than nine stars in ten must have their nearest rival between 0.2 and 0.3 away, and the
    // average sector must hold 4.5 to 5.5 stars.
    EXPECT_GT(std::ranges::count_if(gaps, [](double a_gap) { return std::abs(a_gap - 0.25) < 0.05; }), 0.9 * stars);
    EXPECT_NEAR(stars / map.sectors.size(), 5, 0.5);
}

TEST_P(Maps, LetEveryStarBeReachedWithoutOwningAnotherCountry) {
    for (const Sector& sector : map.sectors) {
        // Spreads from star 0 over fair links. The list grows while it is walked, hence the walk
        // by index, and each star enters once. Links into other sectors are not tried, so a star
        // that can be reached only through a neighbour is missing from the list and fails the size
        // check.
        std::vector<size_t> reached{0};
        for (size_t i = 0; i < reached.size(); ++i)
            for (size_t star = 0; star < sector.stars.size(); ++star)
                if (std::ranges::count(reached, star) == 0 &&
                    IsFairLink(sector, sector.stars[reached[i]], sector, sector.stars[star]))
                    reached.push_back(star);
        EXPECT_THAT(reached, SizeIs(sector.stars.size())) << "are the stars of " << sector.id << " that links reach";
    }
}

TEST_P(Maps, LetEveryNeighbourBeEnteredWithoutOwningAThirdCountry) {
    for (const Sector& sector : map.sectors) {
        EXPECT_THAT(sector.neighbours, Not(Contains(sector.childIdx))) << sector.id;
        for (int index : sector.neighbours) {
            const Sector& other = map.sectors.at(index);
            // Neighbours must name each other, and just once. As both directions are thereby
            // listed, the search for a link below runs only from the lower index of each pair.
            EXPECT_THAT(other.neighbours, Contains(sector.childIdx).Times(1)) << other.id << " and " << sector.id;
            const auto leadsAcross = [&](Point a_from) {
                return std::ranges::any_of(other.stars,
                                           [&](Point a_to) { return IsFairLink(sector, a_from, other, a_to); });
            };
            if (index > sector.childIdx)
                EXPECT_TRUE(std::ranges::any_of(sector.stars, leadsAcross)) << sector.id << " to " << other.id;
        }
    }
}

// A suite of its own lets the border test run on the continents alone, while using the same
// fixture.
class Continents : public Maps {};

TEST_P(Continents, FollowRealBorders) {
    std::set<std::pair<std::string, std::string>> borders;
    for (const Sector& sector : map.sectors)
        for (int index : sector.neighbours)
            borders.emplace(sector.id, map.sectors.at(index).id);
    // A sample border is looked up only in the direction in which kModes writes it; that
    // neighbours are mutual is tested elsewhere.
    for (const auto& border : mode.borders)
        EXPECT_TRUE(borders.contains(border)) << border.first << " and " << border.second;
}

TEST_P(Maps, HaveConnectedZonesOfSimilarSizeNumberedFromZero) {
    const auto zones = Zones();
    ASSERT_GE(zones.size(), 2u);
    EXPECT_EQ(zones.begin()->first, 0);
    // The keys are distinct and sorted, so a first key of 0 and a last key of count - 1 leave no
    // gap. Zones 0, 1 and 3 fail, as 3 is not 2.
    EXPECT_EQ(zones.rbegin()->first, std::ssize(zones) - 1);
    for (const auto& [zone, members] : zones) {
        EXPECT_NEAR(members.size(), static_cast<double>(map.sectors.size()) / zones.size(), 1.5) << "zone " << zone;
        // Spreads from the first member over neighbours in the same zone. A zone held together
        // only by a country of another zone counts as cut off.
        std::vector<int> reached{members.front()};
        for (size_t i = 0; i < reached.size(); ++i)
            for (int next : map.sectors[reached[i]].neighbours)
                if (map.sectors.at(next).zone == zone && std::ranges::count(reached, next) == 0)
                    reached.push_back(next);
        for (int member : members)
            EXPECT_THAT(reached, Contains(member)) << map.sectors[member].id << " is cut off from zone " << zone;
    }
}

TEST_P(Maps, CanBeCompletedFromEveryOfferedCountry) {
    // The default seed gives the same games on every run, so a failure can be repeated. The
    // generator is shared, so the three games of a start draw different numbers.
    std::mt19937 random;
    for (const Sector& start : map.sectors) {
        if (!start.IsOffered())
            continue;
        // The tutorial's hand shows this very link.
        EXPECT_LE(Distance(start.stars[0], start.stars[1]), kLongestFirstLink) << start.id;
        EXPECT_TRUE(map.CanLink(start, start.stars[0], start, start.stars[1])) << start.id;
        for (int game = 0; game < 3; ++game)
            EXPECT_EQ(CountriesOwnedInTheEnd(start, random).size(), map.sectors.size()) << "starting in " << start.id;
    }
}

TEST_P(Maps, OpenOnAGentleStart) {
    // Takes the first offered sector in the order of the file, so reordering the sectors can
    // change which one is tested here.
    const auto preselected = std::ranges::find_if(map.sectors, &Sector::IsOffered);
    ASSERT_NE(preselected, map.sectors.end());
    EXPECT_THAT(preselected->stars.size(), AnyOf(4u, 5u)) << preselected->id;
    EXPECT_THAT(map.choosingZoom, AllOf(Gt(map.closestZoom), Le(map.widestZoom)));
}

TEST_P(Maps, TellTheirStatesAndNeighboursApartByColour) {
    ASSERT_THAT(map.colors, SizeIs(4));
    ASSERT_THAT(map.skyColors, SizeIs(2));
    // Begins with the brighter sky colour. Each state must then beat the one before it by more
    // than 0.04, so the four colours have to be listed from dark to bright: after a sky of 0.2, a
    // first state of 0.25 passes and a second of 0.28 fails.
    double darker = std::max(Brightness(map.skyColors[0]), Brightness(map.skyColors[1]));
    for (const std::string& state : map.colors) {
        EXPECT_GT(Brightness(state), darker + 0.04) << state;
        darker = Brightness(state);
    }
    for (const Sector& sector : map.sectors) {
        EXPECT_GT(Brightness(sector.color), Brightness(map.colors[2]) + 0.08) << sector.id << " looks unbought";
        for (int index : sector.neighbours)
            EXPECT_NE(sector.color, map.sectors.at(index).color) << sector.id << " and " << map.sectors.at(index).id;
    }
}

// GoogleTest builds the test's name from this, so a mode's name must be unique and hold only
// letters, digits and underscores.
std::string NameOf(const TestParamInfo<Mode>& a_info) {
    return a_info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Content, Maps, ValuesIn(kModes), NameOf);
INSTANTIATE_TEST_SUITE_P(Content, Continents, ValuesIn(kModes, kModes + kContinents.size()), NameOf);

}  // namespace
