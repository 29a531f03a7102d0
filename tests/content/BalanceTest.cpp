#include <gmock/gmock.h>
#include <boost/json/serialize.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "game/flow/UpgradeConfig.h"
#include "platform/Json.h"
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
    // The game's own earnings, on the rows as the game reads them. A star's base grows with its country's place in
    // the order of buying, and a level's row is a fraction of it, the rest cut off. The cut can swallow a step for one
    // base and not for a smaller one (7 / 3 and 5 / 2 give 4 and 5 of 2, but 7 and 7 of 3), so every place that a map
    // can give is tried.
    int countries = 0;
    for (const auto& modes : {std::span<const char* const>(kContinents), std::span<const char* const>(kEventMaps)}) {
        for (const char* mode : modes)
            countries = std::max(countries, static_cast<int>(MapFile::Load(mode).sectors.size()));
    }
    const auto upgrades =
        FromJson<Nerin::UpgradeConfig>(boost::json::serialize(balance.at("upgradeConfig")), EJsonMode::STRICT);
    const int levels = static_cast<int>(upgrades.productionParams.size());
    ASSERT_GT(levels, 0);
    for (int place = 0; place < countries; ++place) {
        for (int level = 1; level < levels; ++level) {
            const BigInt below = upgrades.GetProductionForStarLvl(level - 1, place);
            const BigInt earning = upgrades.GetProductionForStarLvl(level, place);
            EXPECT_TRUE(earning > below) << fmt::format(
                "balance.json: upgradeConfig.productionParams: at level {} a star earns {}, at level {} "
                "{}, in the country bought at place {}",
                level - 1, below, level, earning, place);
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
