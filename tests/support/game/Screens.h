#pragma once

#include <string>
#include <vector>

class GameDriver;

/// One thing that the player can be looking at.
struct Screen {
    std::string name;
    /// The path of an object that is active while it shows.
    std::string landmark;
    /// Brings it up, on a driver that has not been started. It works on the real maps and on a column of four
    /// countries.
    void (*open)(GameDriver&);
};

/// Every screen of the game, in each state that has texts of its own. A new screen adds a row.
const std::vector<Screen>& AllScreens();
