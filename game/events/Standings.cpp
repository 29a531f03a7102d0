/*
 * Builds a leaderboard out of generated rivals and the player's own result. GenerateOpponents
 * takes the ten rivals stored under the day's key, or draws new ones, and turns them into rows. It
 * then settles the player's place, either the remembered one or a fresh estimate, and AddPlayer
 * puts the player among the leaders or into the far list. The board is saved at the end, so the
 * next call starts from the same rivals and place.
 */
#include "game/events/Standings.h"

#include <algorithm>
#include <cmath>

#include "game/events/EventData.h"
#include "game/events/RandomNames.h"
#include "game/flow/Configs.h"
#include "game/flow/Constants.h"
#include "platform/Random.h"
#include "toolkit/core/Persistence.h"

namespace Nerin {
namespace {

constexpr int kLeaders = 10;
constexpr int kNeighboursEachSide = 2;
// Counted from 0, so the row shows it as 99,999.
constexpr int kLastPlace = 99'998;
// One second short of a day: 86,399, or 23:59:59.
constexpr int kLongestTime = 24 * 60 * 60 - 1;
constexpr float kNewcomerChance = 0.25f;

/// The field grows by one rival for each country in this many seconds, until the event is as old as a past one counts.
constexpr float kSecondsPerRival = 1000;
constexpr float kAgeOfPastEvent = 864'000;
/// The finishers' times are taken to be spread over all of the budget but this.
constexpr int kUnbeatableSeconds = 300;

/// A gap between two times, in seconds: from `least` up to but not including `limit`.
struct Gap {
    int least, limit;

    int Draw() const { return Random::Int(least, limit); }
};
constexpr Gap kWinnerLead{10, 60}, kBetweenLeaders{5, 30}, kNewWinnerLead{3, 15}, kBetweenNeighbours{10, 120};
constexpr int kFastestNeighbour = 5;

int ShowableTime(int a_seconds) {
    return std::clamp(a_seconds, 0, kLongestTime);
}

BestEventData Opponent(int a_place, int a_seconds, int a_sectors) {
    return {.userBestTime = ShowableTime(a_seconds),
            .completedSectors = a_sectors,
            .playerName = RandomNames::GetName(),
            .Place = a_place};
}

// Starts a little ahead of the lower end of the mode's time range and adds a gap after each row.
// With a lower end of 1000, a lead of 40 and gaps of 10 and 20, the first three times are 960, 970
// and 990.
TopOpponents NewBoard(const EventData& a_event) {
    TopOpponents board;
    int seconds = Configs::GetTimeRangeForEvent(a_event.mode).x - kWinnerLead.Draw();
    for (int place = 0; place < kLeaders; ++place) {
        board.bestList.push_back(Opponent(place, seconds, a_event.totalSectors));
        seconds += kBetweenLeaders.Draw();
    }
    return board;
}

/// A board without its ten rows is damaged, and counts as none.
std::optional<TopOpponents> StoredBoard(std::string_view a_key) {
    auto board = Orlix::Persistence::GetEncrypted<std::optional<TopOpponents>>(a_key);
    if (!board)
        return std::nullopt;
    if (board->bestList.size() != kLeaders) {
        Orlix::Persistence::KeepAsideUnusable(a_key, fmt::format("it has {} rows", board->bestList.size()));
        return std::nullopt;
    }

    // EstimatePlace can hand a row's Place to the player, and AddPlayer uses that as an index into
    // the leaders, so a stored value must not leave 0 to 9.
    for (BestEventData& row : board->bestList) {
        row.userBestTime = ShowableTime(row.userBestTime);
        row.Place = std::clamp(row.Place, 0, kLeaders - 1);
    }
    board->lastKnownPlayerPlace = std::clamp(board->lastKnownPlayerPlace, 0, kLastPlace);
    return board;
}

void AddNewcomer(std::vector<BestEventData>& a_rows) {
    // The upper bound is exclusive: place runs from 0 to 8, so a row after it exists in a board of
    // ten.
    const int place = Random::Int(0, kLeaders - 1);
    BestEventData& rival = a_rows[place + 1];
    if (place == 0)
        rival.userBestTime = ShowableTime(rival.userBestTime - kNewWinnerLead.Draw());
    const int seconds =
        place == 0 ? rival.userBestTime : Random::Int(a_rows[place - 1].userBestTime, rival.userBestTime);

    // The insertion shifts the rows and may move them in memory, so rival must not be used after
    // this line.
    a_rows.insert(a_rows.begin() + place, Opponent(place, seconds, rival.completedSectors));
    // Keeps the count at ten; StoredBoard would discard a board of any other size.
    a_rows.pop_back();
}

TopOpponents GenerateTopTen(const EventData& a_event, std::string_view a_key, EBoardDay a_day) {
    std::optional<TopOpponents> board = StoredBoard(a_key);
    if (!board)
        return NewBoard(a_event);

    // A draw above 0.75 lets a newcomer in. Yesterday's board is left as it was stored.
    if (a_day == EBoardDay::TODAY && Random::Float(0, 1) > 1 - kNewcomerChance)
        AddNewcomer(board->bestList);
    return *board;
}

// Any estimate above 0 becomes at least 1. The limits are applied before the cast, because
// converting a float that int can't hold is undefined.
int RoundUpToPlace(float a_estimate) {
    return static_cast<int>(std::clamp<float>(std::ceil(a_estimate), 0, kLastPlace));
}

// The longer the event has run, the more rivals there are: 500 after 500,000 seconds, and at most
// 864. With 3 sectors left and a random factor of 1, the place is 500 * 3 = 1500. A finisher is
// placed by time instead: with a budget of 1300 the spread is 1000, so 400 seconds give 500 / 1000
// * 400 = 200.
int EstimatePlace(const TopOpponents& a_board, const EventData& a_event, const BestEventData& a_best, EBoardDay a_day) {
    const float age = a_day == EBoardDay::TODAY
                          ? static_cast<float>((DateTime::UtcNow() - a_event.StartTime).TotalSeconds())
                          : kAgeOfPastEvent;
    const float rivals = std::min(age, kAgeOfPastEvent) / kSecondsPerRival;

    if (const int sectorsLeft = a_event.totalSectors - a_best.completedSectors; sectorsLeft > 0)
        return RoundUpToPlace(rivals * sectorsLeft * Random::Float(0.8f, 1.2f));

    // At least 1, so that a budget of 300 seconds or less neither divides by zero nor turns the
    // place negative.
    const int spread = std::max(a_event.secondsToFinish - kUnbeatableSeconds, 1);
    int place = RoundUpToPlace(rivals / spread * a_best.userBestTime);
    // Climbs from the last row for as long as the player is strictly faster, taking over each
    // place passed. Beating just the rows at 9, 8 and 7 gives 7; a tie leaves the rival ahead, and
    // beating none keeps the estimate.
    for (auto row = a_board.bestList.rbegin();
         row != a_board.bestList.rend() && row->userBestTime > a_best.userBestTime; ++row)
        place = row->Place;
    return place;
}

// Place and progress both at 0 mean that no place was given yet. Otherwise only the number of
// sectors is compared, so a better time with the same sectors keeps the old place.
bool HoldsPlaceFor(const TopOpponents& a_board, const BestEventData& a_best) {
    const bool bNeverPlaced = a_board.lastKnownPlayerPlace == 0 && a_board.lastKnownPlayerProgress == 0;
    return !bNeverPlaced && a_board.lastKnownPlayerProgress == a_best.completedSectors;
}

/// The player's row, between those of rivals who got as far a little sooner and a little later.
std::vector<Standing> GenerateNeighbours(const Standing& a_player) {
    // Below 10 seconds there is no room for gaps, and all the neighbours get the player's own
    // time.
    const bool bRoomForGaps = a_player.seconds >= kBetweenNeighbours.least;
    std::vector<Standing> rows;
    const auto add = [&](int a_place, int a_seconds) {
        // Places 0 to 9 belong to the leaders' list. For a player at 11, the neighbour at 9 is
        // left out and the one at 10 is added.
        if (a_place >= kLeaders)
            rows.push_back({a_place, false, a_player.sectors, a_seconds, RandomNames::GetName()});
    };

    // The earliest time a neighbour ahead can have. A player at 50 with a gap of 100 gives 5
    // rather than -50. Each draw below starts from the one before, so the times never fall on the
    // way to the player's.
    int seconds = std::min(std::max(a_player.seconds - kBetweenNeighbours.Draw(), kFastestNeighbour), a_player.seconds);
    for (int ahead = kNeighboursEachSide; ahead > 0; --ahead) {
        seconds = bRoomForGaps ? Random::Int(seconds, a_player.seconds) : a_player.seconds;
        add(a_player.place - ahead, seconds);
    }

    rows.push_back(a_player);

    seconds = a_player.seconds;
    for (int behind = 1; behind <= kNeighboursEachSide; ++behind) {
        seconds += bRoomForGaps ? kBetweenNeighbours.Draw() : 0;
        add(a_player.place + behind, seconds);
    }
    return rows;
}

void AddPlayer(Standings& a_standings, const Standing& a_player, EBoardDay a_day) {
    // Place 10 comes directly after the ten rivals, so it still joins the leaders, as an eleventh
    // row.
    if (a_player.place > kLeaders) {
        a_standings.far = a_day == EBoardDay::TODAY ? GenerateNeighbours(a_player) : std::vector{a_player};
        return;
    }

    std::vector<Standing>& leaders = a_standings.leaders;
    // Rivals from the player's place on move down by one: for place 3, those at 3 to 9 become 4 to
    // 10, and the player goes in at index 3.
    for (int index = a_player.place; index < kLeaders; ++index)
        ++leaders[index].place;
    leaders.insert(leaders.begin() + a_player.place, a_player);
}

}  // namespace

Standings GenerateOpponents(const EventData& a_event, std::optional<BestEventData> a_best, EBoardDay a_day) {
    const std::string_view key =
        a_day == EBoardDay::TODAY ? Constants::SaveKeys::TOP_TEN_BEST : Constants::SaveKeys::PREV_TOP_TEN_BEST;
    TopOpponents board = GenerateTopTen(a_event, key, a_day);

    Standings standings;
    for (int place = 0; const BestEventData& row : board.bestList)
        standings.leaders.push_back(
            {place++, false, a_event.totalSectors, row.userBestTime, row.playerName.value_or("")});

    if (a_best) {
        // a_best is a copy, so the limits set here don't reach the caller's data.
        a_best->userBestTime = ShowableTime(a_best->userBestTime);
        a_best->completedSectors = std::max(a_best->completedSectors, 0);
        if (!HoldsPlaceFor(board, *a_best)) {
            board.lastKnownPlayerPlace = EstimatePlace(board, a_event, *a_best, a_day);
            board.lastKnownPlayerProgress = a_best->completedSectors;
        }
        Log::Info("Leaderboard place: {}", board.lastKnownPlayerPlace);
        AddPlayer(standings, {board.lastKnownPlayerPlace, true, a_best->completedSectors, a_best->userBestTime, {}},
                  a_day);
    }

    // Saved even without a result of the player's, since a new board or a newcomer has to be there
    // next time too.
    Orlix::Persistence::SaveEncrypted(key, board);
    return standings;
}

}  // namespace Nerin
