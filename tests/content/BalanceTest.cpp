#include <gmock/gmock.h>

#include <cmath>

#include "tests/content/ContentFiles.h"
#include "tests/content/MapFile.h"

using namespace testing;

namespace {

class Balance : public Test {
protected:
    double Number(std::string_view a_pointer) const { return balance.at_pointer(a_pointer).to_number<double>(); }

    double StartingMoney(int a_coefficient) const {
        for (const auto& item : balance.at("m_initialSkyInventory").as_array()) {
            if (item.at("id") == "SOFT")
                return std::floor(item.at("amount").to_number<int>() * (a_coefficient > 1 ? a_coefficient * 0.75 : 1));
        }
        return 0;
    }

    void ExpectAFairStart(const char* a_mode, int a_coefficient) const {
        const double money = StartingMoney(a_coefficient);
        EXPECT_LT(money, Number("/m_unlockSectorBaseCost") * a_coefficient)
            << "balance.json: the starting money buys a second country at coefficient " << a_coefficient;

        // Boosts cost whole thousands, and a player may buy them before the first link.
        const double afterBoosts = std::fmod(money, 1000);
        const MapFile map = MapFile::Load(a_mode);
        for (const MapFile::Sector& country : map.sectors) {
            const auto isAffordable = [&](MapFile::Point a_star) {
                const double length = Distance(country.stars[0], a_star);
                return length > 0 && std::ceil(length * length * 1000 * a_coefficient) <= afterBoosts &&
                       map.CanLink(country, country.stars[0], country, a_star);
            };
            EXPECT_TRUE(!country.IsOffered() || std::ranges::any_of(country.stars, isAffordable))
                << "maps/" << a_mode << ".json: no first link in " << country.id << " at coefficient " << a_coefficient;
        }
    }

    const boost::json::value balance = LoadContentJson("balance.json");
};

TEST_F(Balance, StartsEveryPlayerWithEnoughForALinkAndTooLittleForACountry) {
    for (const char* mode : kContinents) {
        for (const int coefficient : {1, 2, 3, 5, 8})
            ExpectAFairStart(mode, coefficient);
    }
    for (const char* mode : kEventMaps)
        ExpectAFairStart(mode, 1);
}

TEST_F(Balance, EndsOfflineIncomeAtTheTwoHoursThatThePopupNames) {
    EXPECT_EQ(Number("/m_offlineTimeForBonus/1"), 2 * 3600);
    EXPECT_THAT(Number("/m_offlineTimeForBonus/0"), AllOf(Gt(0), Lt(2 * 3600)));
}

TEST_F(Balance, MakesEveryLevelOfAStarEarnMore) {
    // The first country's stars earn 2, where cutting off the fraction hurts most.
    int below = 0;
    for (const auto& row : balance.at_pointer("/upgradeConfig/productionParams").as_array()) {
        const int x = row.at(0).to_number<int>(), y = row.at(1).to_number<int>();
        const int earning = x < 2 ? 2 : 2 * x / y;
        EXPECT_GT(earning, below) << "balance.json: productionParams " << x << "/" << y;
        below = earning;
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
