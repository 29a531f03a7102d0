#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string_view>
#include <vector>

#include "tests/playthrough/Diary.h"
#include "tests/playthrough/Hand.h"
#include "tests/playthrough/Strategy.h"

class GameDriver;

namespace Orlix {
class PopupPanel;
}

/// Plays the game as a person does. It may look at anything, but acts only through its hand and the clock, and takes no
/// offer of an ad. Where a person would be stuck or misled, it throws.
class Player {
public:
    /// The seed decides the player's whims and the game's chance.
    Player(GameDriver& a_game, std::uint64_t a_seed);

    /// Starts the game for the first time, and picks a country.
    void Install();
    /// Closes the game, and comes back that much later.
    void TakeABreak(double a_seconds);
    /// By the continents popup. On a new continent it picks a country.
    void TravelTo(Nerin::EGameMode a_continent);
    /// Starts today's event, and picks a country.
    void EnterEvent();
    void LeaveEvent();

    /// Buys one thing after another until that holds, or the map is complete.
    void PlayUntil(const std::function<bool()>& a_bDone);

    /// Of the map being played.
    const Diary& CurrentDiary() const;
    /// In the order first played.
    std::vector<Diary> Diaries() const;

private:
    struct Campaign {
        Strategy strategy;
        Diary diary;
    };

    void Arrive();
    void ChooseCountry();
    void Travel(std::string_view a_button);

    /// An ad, a popup or the tutorial's camera has taken over.
    bool IsInterrupted() const;
    void GetBackToTheMap();
    void Dismiss(const Orlix::PopupPanel& a_popup);
    /// Tries again for as long as it is an interruption that thwarts it.
    void Persist(const std::function<void()>& a_attempt);

    void SaveUpAndBuy(const Purchase& a_purchase);
    /// False when the game refused it for a reason that it showed.
    bool Buy(const Purchase::Link& a_link);
    bool Buy(const Purchase::Upgrade& a_upgrade);
    bool Buy(const Purchase::Boost& a_boost);
    bool Buy(const Purchase::Country& a_country);
    bool Buy(const Purchase::Zone& a_zone);
    void WriteDiary();

    GameDriver& m_game;
    Hand m_hand;
    std::mt19937_64 m_whim;
    std::vector<Campaign> m_campaigns;
    Campaign* m_campaign = nullptr;
    /// The game time up to which the diary is written.
    double m_writtenUpTo = 0;
};
