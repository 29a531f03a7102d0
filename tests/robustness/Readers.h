#pragma once

#include <string>

#include "tests/robustness/Records.h"
#include "tests/support/game/GameDriver.h"

/// The code that reads stored and outside texts, without the screens, so that it can be run many times a second.
/// It throws when a reader throws, or lets through something that the game cannot work with.
class Readers {
public:
    Readers();

    /// Stores the text as every record at once, reads each and puts it to use.
    void ReadAsEveryRecord(const std::string& a_text);
    /// As a campaign's name, with the install time on a second line if there is one; and as the whole conversion data.
    void ReadAsCampaign(const std::string& a_text);

private:
    void ReadProfileAndMap() const;
    void ReadEventResults() const;
    void ReadSdkRecords() const;
    void ReadProgression() const;
    void RequireNoException();

    GameDriver m_game;
    const Envelopes m_envelopes{m_game.ContentFiles()};
    Nerin::Balance m_balance;
};
