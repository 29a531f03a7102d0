#pragma once

class GameDriver;

/// Makes every map five countries in three zones, the last an island, so that whole games take minutes.
/// Two countries complete a continent, and an event's budget is a minute and a half.
void UseSmallWorld(GameDriver& a_game);
