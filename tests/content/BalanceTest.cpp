#include <gmock/gmock.h>

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "tests/content/ContentFiles.h"
#include "tests/content/MapFile.h"

using namespace testing;

namespace {

/// What a player has at the start of a continent, worked out by hand from balance.json (a seed of 790 SOFT, 800 for
/// the second country) for each continent coefficient. The seed above the first continent is 790 x coefficient x 0.75,
/// cut; the second country costs 800 x coefficient; boosts cost whole thousands, so a player who buys them first keeps
/// the seed's part below 1000 for the first link, which costs 1000 x coefficient for each squared unit of its length,
/// rounded up.
struct Start {
    int coefficient, seed, country;
    /// The longest first link that the money left after the boosts buys, squared.
    double longestLinkSquared;
};
constexpr Start kStarts[] = {
    {1, 790, 800, 0.79},      // 790 / 1000
    {2, 1185, 1600, 0.0925},  // 1185 - 1000 = 185; 185 / 2000
    {3, 1777, 2400, 0.259},   // 1777.5, cut; 777 / 3000
    {5, 2962, 4000, 0.1924},  // 2962.5, cut; 962 / 5000
    {8, 4740, 6400, 0.0925},  // 4740 - 4000 = 740; 740 / 8000
};
static_assert(std::ranges::all_of(kStarts, [](const Start& a_start) { return a_start.seed < a_start.country; }),
              "A seed must not buy a second country");

class Balance : public Test {
protected:
    double Number(std::string_view a_pointer) const { return balance.at_pointer(a_pointer).to_number<double>(); }

    int Seed() const {
        for (const auto& item : balance.at("m_initialSkyInventory").as_array()) {
            if (item.at("id") == "SOFT")
                return item.at("amount").to_number<int>();
        }
        return 0;
    }

    static void ExpectAFirstLinkInEveryCountry(const char* a_mode, const Start& a_start) {
        const MapFile map = MapFile::Load(a_mode);
        for (const MapFile::Sector& country : map.sectors) {
            const auto isAffordable = [&](MapFile::Point a_star) {
                const double length = Distance(country.stars[0], a_star);
                return length > 0 && length * length <= a_start.longestLinkSquared &&
                       map.CanLink(country, country.stars[0], country, a_star);
            };
            EXPECT_TRUE(!country.IsOffered() || std::ranges::any_of(country.stars, isAffordable))
                << "maps/" << a_mode << ".json: no first link in " << country.id << " at coefficient "
                << a_start.coefficient;
        }
    }

    const boost::json::value balance = LoadContentJson("balance.json");
};

TEST_F(Balance, StartsEveryPlayerWithEnoughForALinkAndTooLittleForACountry) {
    ASSERT_EQ(Seed(), 790) << "balance.json: work the figures of kStarts out again";
    ASSERT_EQ(Number("/m_unlockSectorBaseCost"), 800) << "balance.json: work the figures of kStarts out again";

    for (const char* mode : kContinents) {
        for (const Start& start : kStarts)
            ExpectAFirstLinkInEveryCountry(mode, start);
    }
    for (const char* mode : kEventMaps)
        ExpectAFirstLinkInEveryCountry(mode, kStarts[0]);
}

TEST_F(Balance, EndsOfflineIncomeAtTheTwoHoursThatThePopupNames) {
    EXPECT_EQ(Number("/m_offlineTimeForBonus/1"), 2 * 3600);
    EXPECT_THAT(Number("/m_offlineTimeForBonus/0"), AllOf(Gt(0), Lt(2 * 3600)));
}

TEST_F(Balance, MakesEveryLevelOfAStarEarnMore) {
    // A star earns a base of 2 to the power of its country's place in the order of buying, plus 1. A level's row makes
    // that x / y of it, the fraction cut off, unless x is below 2. The cut can swallow a step for one base and not for
    // a smaller one (7 / 3 and 5 / 2 give 4 and 5 of 2, but 7 and 7 of 3), so every base that a map can give is tried.
    size_t countries = 0;
    for (const auto& modes : {std::span<const char* const>(kContinents), std::span<const char* const>(kEventMaps)}) {
        for (const char* mode : modes)
            countries = std::max(countries, MapFile::Load(mode).sectors.size());
    }
    const auto& rows = balance.at_pointer("/upgradeConfig/productionParams").as_array();
    ASSERT_FALSE(rows.empty());
    for (size_t place = 0; place < countries; ++place) {
        const auto base = (static_cast<__int128>(1) << place) + 1;
        const auto earning = [&](const boost::json::value& a_row) {
            const int x = a_row.at(0).to_number<int>(), y = a_row.at(1).to_number<int>();
            return x < 2 ? base : base * x / y;
        };
        for (size_t level = 1; level < rows.size(); ++level) {
            EXPECT_TRUE(earning(rows[level]) > earning(rows[level - 1])) << fmt::format(
                "balance.json: upgradeConfig.productionParams: at level {} a star earns {}, at level {} "
                "{}, in the country bought at place {}",
                level - 1, earning(rows[level - 1]), level, earning(rows[level]), place);
        }
    }
}

TEST_F(Balance, OffersEachEventAllDayWithTimeToPlayIt) {
    std::vector<std::string> modes;
    for (const auto& event : balance.at_pointer("/eventsConfig/possibleEvents").as_array()) {
        const std::string& mode = modes.emplace_back(event.at("mode").as_string());
        SCOPED_TRACE("balance.json: " + mode);
        EXPECT_EQ(event.at("duration").to_number<int>(), 24 * 3600);
        EXPECT_EQ(event.at("startEventTime").as_string(), "");
        EXPECT_GT(event.at("secondsToFinish").to_number<int>(), 300);
        EXPECT_EQ(event.at("totalSectors").to_number<size_t>(), MapFile::Load(mode).sectors.size());
    }
    EXPECT_THAT(modes, IsSupersetOf(kEventMaps));
    for (const char* list : {"possibleTimes", "possibleColors"})
        EXPECT_THAT(balance.at("eventsConfig").at(list).as_array(), SizeIs(std::size(kEventMaps))) << list;
}

}  // namespace
