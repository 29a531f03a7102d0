/*
 * Checks the event leaderboard both on the screen and by calling its generator directly. Boards
 * and results are stored first, under the keys that the game reads; then the board is opened or
 * generated and its rows are compared. Opponents come partly from chance, so several checks accept
 * a range or count over many builds. Places are counted from 0 in the data and from 1 on the
 * screen.
 */
#include <gmock/gmock.h>

#include <climits>

#include "game/events/Standings.h"
#include "platform/Json.h"
#include "tests/game/EventFixture.h"
#include "toolkit/core/Persistence.h"

namespace {

using namespace Nerin;
using namespace std::chrono_literals;
using namespace testing;
using Orlix::Persistence;

/// Opponents A to J, at 100, 110 ... 190 seconds.
TopOpponents KnownBoard(int a_playerPlace = 0, int a_playerProgress = 0) {
    TopOpponents board{{}, a_playerPlace, a_playerProgress};
    for (int place = 0; place < 10; ++place)
        board.bestList.push_back({100 + 10 * place, 2, std::nullopt, std::string(1, 'A' + place), place});
    return board;
}

// Looks among the leaders first and then in the far rows, and gives the place from 0, or -1 if the
// player is in neither.
int PlayerPlace(const Standings& a_standings) {
    for (const auto* rows : {&a_standings.leaders, &a_standings.far}) {
        if (const auto row = std::ranges::find(*rows, true, &Standing::bPlayer); row != rows->end())
            return row->place;
    }
    return -1;
}

class Leaderboard : public EventFixture {
protected:
    void PlantResult(int a_sectors, int a_seconds) {
        // The stored record takes the seconds first, the reverse of this function's parameters.
        game.Plant("BestEventTime", ToJson(BestEventData{a_seconds, a_sectors, kToday}));
    }

    /// Makes the event that old, and gives it that budget.
    EventData EventAged(std::chrono::seconds a_age, int a_budget = 600) {
        EventData event = Current();
        event.secondsToFinish = a_budget;
        // A negative age puts the start into the future, which one case below uses for a clock
        // that was set back.
        event.StartTime = DateTime::UtcNow().AddSeconds(-a_age.count());
        return event;
    }
};

TEST_F(Leaderboard, WithoutAResultShowsTenFinishersThatStayTheSame) {
    LaunchToIntro();
    const std::vector<Row> rows = OpenBoard("Today");
    ASSERT_THAT(rows, AllOf(SizeIs(10), Each(FieldsAre(_, Not(IsEmpty()), "100%", _))));
    EXPECT_FALSE(IsShown("TodaysBoard/Divider"));

    const auto stored = Persistence::GetEncrypted<TopOpponents>("TopTenBest").bestList;
    ASSERT_THAT(stored, SizeIs(10));
    // The best time lies from 341 to 390, and each later place is 5 to 29 seconds slower than the
    // one before.
    EXPECT_THAT(400 - stored[0].userBestTime, AllOf(Ge(10), Lt(60)));
    for (int place = 1; place < 10; ++place) {
        EXPECT_THAT(stored[place].userBestTime - stored[place - 1].userBestTime, AllOf(Ge(5), Lt(30)));
        EXPECT_EQ(rows[place].name, stored[place].playerName);
    }

    Dismiss("TodaysBoard/Close");
    EXPECT_EQ(OpenBoard("Today"), rows);
}

TEST_F(Leaderboard, ListsANearPlayerAmongTheTenAndAFarOneBetweenNeighbours) {
    struct Case {
        int place;
        std::vector<std::string> placesAfterTheTenth;
    };
    // Place 11 is shown as "12.", with two neighbours on either side; "10." is already in the list
    // above, so the extra rows begin at "11.". Place 56 gets the full five rows, "55." to "59.".
    const Case cases[] = {{0, {"11."}},
                          {4, {"11."}},
                          {10, {"11."}},
                          {11, {"11.", "12.", "13.", "14."}},
                          {56, {"55.", "56.", "57.", "58.", "59."}}};
    PlantResult(1, 200);
    LaunchToIntro();
    for (const auto& [place, placesAfterTheTenth] : cases) {
        SCOPED_TRACE(place);
        // The stored progress of 1 equals the one country of the planted result, so the board
        // keeps the planted place and does not estimate a new one.
        game.Plant("TopTenBest", ToJson(KnownBoard(place, 1)));
        game.SwitchTo(EGameMode::ASIA);
        OpenIntro();
        const std::vector<Row> rows = OpenBoard("Today");

        ASSERT_EQ(rows.size(), 10 + placesAfterTheTenth.size());
        for (size_t index = 0; index < rows.size(); ++index)
            EXPECT_EQ(rows[index].place, index < 10 ? fmt::format("{}.", index + 1) : placesAfterTheTenth[index - 10]);
        EXPECT_THAT(rows, Contains(Row{fmt::format("{}.", place + 1), "YOU", "50%", "03:20"}));
        // Comparing times as text works because these have the same width, minutes and seconds
        // with leading zeros.
        EXPECT_TRUE(std::is_sorted(rows.begin() + 10, rows.end(),
                                   [](const Row& a_left, const Row& a_right) { return a_left.time < a_right.time; }));
    }
}

TEST_F(Leaderboard, EstimatesThePlaceFromTheEventsAgeAndTheResult) {
    struct Case {
        const char* what;
        std::chrono::seconds age;
        int budget, sectors, seconds;
        int least, most;
    };
    // Estimates are rounded up, and the ranges allow for a random factor of 0.8 to 1.2. Ten hours
    // are 36 thousand seconds: 28.8 becomes 29 and 43.2 becomes 44. With no country the base
    // doubles to 72, so 57.6 and 86.4 become 58 and 87.
    const Case cases[] = {
        {"faster than all", 20h, 600, 2, 99, 0, 0},
        {"slower than all: 3.6 / 300 * 260", 1h, 600, 2, 260, 4, 4},
        {"one country short: 36 * 0.8 to 1.2", 10h, 600, 1, 50, 29, 44},
        {"no country, on a board that never placed the player", 10h, 600, 0, 600, 58, 87},
        {"a budget that leaves nothing to divide by", 1000s, 300, 2, 250, 250, 250},
        {"a smaller one", 1000s, 280, 2, 250, 250, 250},
        {"a clock that was set back", -10h, 600, 1, 50, 0, 0},
    };
    game.Launch();
    for (const Case& c : cases) {
        // Stored again for each case, because a board that has placed the player holds on to that
        // place.
        Persistence::SaveEncrypted("TopTenBest", KnownBoard());
        const Standings standings =
            GenerateOpponents(EventAged(c.age, c.budget), BestEventData{c.seconds, c.sectors}, EBoardDay::TODAY);
        EXPECT_THAT(PlayerPlace(standings), AllOf(Ge(c.least), Le(c.most))) << c.what;
    }

    Persistence::SaveEncrypted("PrevTopTenBest", KnownBoard());
    // A time of 165 falls between G at 160 and H at 170, so seven opponents are ahead. The next
    // call would be place 1 by its time of 101, but both countries were already counted, so 7
    // stays.
    EXPECT_EQ(PlayerPlace(GenerateOpponents(Current(), BestEventData{165, 2}, EBoardDay::YESTERDAY)), 7);
    EXPECT_EQ(PlayerPlace(GenerateOpponents(Current(), BestEventData{101, 2}, EBoardDay::YESTERDAY)), 7)
        << "The place holds until the count of countries changes";
    EXPECT_THAT(PlayerPlace(GenerateOpponents(Current(), BestEventData{101, 1}, EBoardDay::YESTERDAY)),
                AllOf(Ge(692), Le(1037)));
}

TEST_F(Leaderboard, TakesInANewcomerOnEveryFourthBuildOfTodaysBoard) {
    game.Launch();
    int newcomers = 0;
    for (int build = 0; build < 400; ++build) {
        // Each build starts from the same ten, so a newcomer from an earlier round cannot be
        // counted again.
        Persistence::SaveEncrypted("TopTenBest", KnownBoard());
        const std::vector<Standing> rows = GenerateOpponents(Current(), std::nullopt, EBoardDay::TODAY).leaders;
        ASSERT_THAT(rows, SizeIs(10));
        // The known opponents have names of one letter, so a longer name marks the newcomer.
        const auto newcomer = std::ranges::find_if(rows, [](const Standing& a_row) { return a_row.name.size() > 1; });
        if (newcomer == rows.end())
            continue;

        ++newcomers;
        EXPECT_EQ(rows.back().name, "I");
        if (newcomer->place == 0)
            EXPECT_THAT(newcomer->seconds, AllOf(Gt(110 - 15), Le(110 - 3), rows[2].seconds));
        else
            EXPECT_THAT(newcomer->seconds - (100 + 10 * newcomer->place), AllOf(Ge(-10), Lt(10)));
    }
    // A quarter of 400 builds is 100. The standard deviation is about 8.7, so a margin of 30
    // rarely fails by chance.
    EXPECT_NEAR(newcomers, 100, 30);
}

TEST_F(Leaderboard, ShowsASoundBoardWhateverIsStored) {
    // Fills all ten rows, and the player's place, with one extreme number.
    const auto everyRow = [](int a_number, std::optional<std::string> a_name, int a_progress) {
        return ToJson(TopOpponents{std::vector(10, BestEventData{a_number, a_number, std::nullopt, a_name, a_number}),
                                   a_number, a_progress});
    };
    TopOpponents tooLong = KnownBoard(10, 2);
    tooLong.bestList.resize(500);

    struct Case {
        std::string board;
        int sectors, seconds;
    };
    const Case cases[] = {
        {"[not json", INT_MIN, INT_MIN},
        {R"({"bestList": null, "lastKnownPlayerPlace": 7, "lastKnownPlayerProgress": 1})", 1, 30},
        {R"({"bestList": [{}, null], "lastKnownPlayerPlace": 9, "lastKnownPlayerProgress": 2})", 2, 30},
        {ToJson(tooLong), 2, 30},
        {everyRow(INT_MAX, std::string(5000, 'W') + "\n\n", 1), 1, INT_MAX},
        {everyRow(INT_MAX, std::nullopt, 0), INT_MAX, 0},
        {everyRow(INT_MIN, "", 1), 1, -5},
    };
    LaunchToIntro();
    for (const auto& [board, sectors, seconds] : cases) {
        SCOPED_TRACE(board.substr(0, 100));
        // The game is closed before the data is planted, so the next launch is the one that meets
        // it.
        game.Quit();
        game.Plant("TopTenBest", board);
        PlantResult(sectors, seconds);
        game.Launch();
        OpenIntro();
        const std::vector<Row> rows = OpenBoard("Today");

        // Ten leaders and one to five rows after them, whatever the stored length was.
        EXPECT_THAT(rows, SizeIs(AllOf(Ge(11), Le(15))));
        EXPECT_THAT(rows, Contains(Field(&Row::name, "YOU")).Times(1));
        // Even extreme counts of countries must show as 0, 50 or 100 percent, places start at 1,
        // and the pattern for times leaves no room for a minus sign.
        EXPECT_THAT(rows, Each(FieldsAre(MatchesRegex("[1-9][0-9]*\\."), _, MatchesRegex("(0|50|100)%"),
                                         MatchesRegex("[0-9:]+"))));
        EXPECT_THAT(game.BadLabels(), IsEmpty());
    }
}

}  // namespace
