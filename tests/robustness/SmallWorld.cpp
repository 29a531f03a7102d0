/*
 * Shrinks a game's map and balance together, so that the thresholds set in the second half fit the
 * five countries built in the first.
 */
#include "tests/robustness/SmallWorld.h"

#include "tests/support/game/GameDriver.h"

void UseSmallWorld(GameDriver& a_game) {
    TestMap map = CountriesInAColumn({0, 0, 1, 1});
    map.countries.push_back(
        {"IS", Rect::Around({1, 0.625f}, {0.75f, 0.4375f}), {{0.75f, 0.5f}, {1, 0.5f}, {1.25f, 0.5f}}, /*zone=*/2});
    map.obstacles.push_back(Rect::Around({0.5f, 0.25f}, Vec2(0.1f)));
    a_game.UseMap(map);

    a_game.EditBalance([&](Nerin::Balance& a_balance) {
        // Forty percent of five countries is two, so a change in the number of countries above
        // moves this threshold as well.
        a_balance.NextRegionOpenedPrecent = 40;
        a_balance.eventsConfig.openedContinentsForEventAvailable = 2;
        a_balance.eventsConfig.prolongSeconds = 60;
        for (Nerin::EventData& event : a_balance.eventsConfig.possibleEvents) {
            event.secondsToFinish = 90;
            event.totalSectors = std::ssize(map.countries);
        }
    });
}
