#pragma once

// What must hold of a running game, whatever is done to it. A rule that is broken throws.

#include <set>
#include <string>
#include <vector>

class GameDriver;
class SceneObject;

void Require(bool a_bHolds, std::string_view a_failure);

/// A first country is owned and the screens are up.
bool IsMapUp();

/// No exception has been logged, money is not negative, every link is on both its stars, and one can be begun.
void CheckRules(GameDriver& a_game);
/// The keys in hand and those spent on zones are one for each complete country.
void CheckKeys(const GameDriver& a_game);

/// What has been bought or completed on the map that is up, a line each. Playing only ever adds lines.
std::set<std::string> Achievements(const GameDriver& a_game);

/// The buttons and fields that a tap on their middle would reach.
std::vector<SceneObject*> TappableObjects(const GameDriver& a_game);

/// Does what a patient player would: waits, and answers whatever is asked, until time runs, the bars can be reached and
/// the map follows the finger. No finger may be down, and the game must have the focus.
void FindTheWayOn(GameDriver& a_game);
