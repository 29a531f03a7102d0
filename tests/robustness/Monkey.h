#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>

#include "tests/robustness/Dice.h"
#include "tests/support/game/GameDriver.h"

/// Plays the game at random and maltreats its device, and after every move checks the rules and that nothing was lost.
/// The seed decides everything: the maps, the player's past, the language, the ad service and every move.
class Monkey {
public:
    enum class EWorld {
        NEW_PLAYER,  ///< On small maps, from the terms and the tutorial on.
        TRAVELLER,   ///< On small maps, with two continents entered and so with the event on offer.
        REAL_MAPS,   ///< As a traveller, with the game's own maps and balance.
    };

    Monkey(int a_seed, EWorld a_world);

    /// A broken rule throws, with the last moves in the message. It ends by finding the way on.
    void Play(int a_moves);

    /// The screens that were up and the things that were done, over all restarts.
    const std::set<std::string>& Seen() const { return m_seen; }
    const GameDriver& Game() const { return m_game; }

private:
    using Lines = std::set<std::string>;

    void MakeMove();
    void Note(std::string a_move);

    // The hands
    void TapAButton();
    void TapTwoButtonsAtOnce();
    void TapAnywhere();
    void TapAStar();
    void DragALink();
    void WorkTowardsTheGoal();
    void WorkHard();
    void Swipe();
    void Pinch();
    void TurnTheWheel();
    void MoveOneOfManyFingers();
    void Type();
    void Wait();
    void BePatient();

    // The device
    void Resize();
    void Draw();
    void LeaveAndComeBack();
    void ShiftTheClock();
    void ChangeTheAds();
    void ChangeTheMemory();
    void Restart();
    void Kill();
    void FindMoney();

    void Tap(const SceneObject& a_button);
    Vec2 AnyPoint();
    double AnyAbsence();
    void LiftAllFingers();
    /// A vendor's ad takes all input, though the scripted one draws nothing.
    bool IsBehindAnAd() const;
    /// Swipes the map towards that point unless it is in reach already, which is the answer.
    bool BringIntoReach(Vec2 a_worldPoint);
    void DragBetween(const Nerin::Star& a_from, const Nerin::Star& a_to);

    void Audit();
    void LookAround();

    Dice m_dice;
    TempFolder m_stateFolder;
    GameDriver m_game;
    std::set<int> m_fingersDown;
    std::deque<std::string> m_lastMoves;
    int m_moves = 0;
    std::set<std::string> m_seen;
    /// What each continent has to show: now, and after a kill.
    std::map<Nerin::EGameMode, Lines> m_achieved, m_saved;
};
