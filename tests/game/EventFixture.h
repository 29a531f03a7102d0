#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "game/events/BestEventData.h"
#include "tests/support/game/GameDriver.h"

/// A player on their second continent, Asia, at noon on 10 March 2026. That day's event is the medieval one; Mars and
/// the zombies follow. Every map is two countries of three stars, and money is no object.
class EventFixture : public testing::Test {
protected:
    static constexpr int kBudget = 40, kProlong = 20;
    static constexpr char kToday[] = "03/10/2026 00:00:00";

    /// REAL plays the game's own maps and balance instead.
    enum class EContent { SMALL, REAL };
    explicit EventFixture(EContent a_content = EContent::SMALL);

    /// Launches, and waits for the intro that opens by itself on a new day.
    void LaunchToIntro(double a_secondsAway = 0);
    /// Waits until the popup is open and still.
    void AwaitPopup(std::string_view a_name, double a_secondsAtMost = 5);
    /// Taps a button that closes its popup, and waits for that.
    void Dismiss(std::string_view a_button);
    /// Taps a button that changes the map, and waits for the new one.
    void Travel(std::string_view a_button);
    void OpenIntro();
    /// From the intro to the first country of the event's map.
    void Play();
    void CompleteSecondCountry();
    void RunOutOfTime() { AwaitPopup("ProlongEventPanel", kBudget + 5); }
    void Leave();
    void SetTimeOfDay(std::chrono::seconds a_time);

    bool IsShown(std::string_view a_path) const;
    std::string TextOf(std::string_view a_path) const;
    const Nerin::EventData& Current() const;
    /// The budget's seconds that have been used so far.
    int Used() const { return Current().secondsToFinish - Current().userTimeLeft; }
    /// Throws when there is none.
    Nerin::BestEventData Best() const;

    struct Row {
        std::string place, name, share, time;

        friend std::ostream& operator<<(std::ostream& a_stream, const Row& a_row) {
            return a_stream << a_row.place << ' ' << a_row.name << ' ' << a_row.share << ' ' << a_row.time;
        }
        bool operator==(const Row&) const = default;
    };
    /// Opens "Today" or "Yesterday" from the intro, and reads its rows from the top of the screen down.
    std::vector<Row> OpenBoard(std::string_view a_day);

    GameDriver game;

private:
    void UseSmallContent();
};
