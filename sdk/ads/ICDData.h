#pragma once

#include <string>
#include <string_view>

#include "platform/DateTime.h"
#include "platform/Describe.h"

namespace Tarvex {

/// The rules that say when an interstitial may be shown. Times are in seconds.
struct ICDData {
    /// The start value by which a campaign asks for tutorialRequired.
    static constexpr int kStartAfterTutorial = -1;

    /// Play time before the first interstitial ever.
    int cooldownGeneral = 0;
    /// Real time after each start of the application.
    int cooldownSession = 0;
    /// Game time after the end of any ad.
    int cooldownBetween = 0;
    bool tutorialRequired = false;
    /// When set, none is shown before this moment (UTC).
    DateTime generalStart;
    /// What was left of the general cooldown when this run began.
    float generalCooldownPlaytimeRemained = 0;
    bool tutorialCompleted = false;

    /// a_lastInterShowTime is the game time at which the last ad ended.
    bool IsShowConditionsMet(float a_lastInterShowTime) const;
    bool IsGeneralCooldownElapsed() const;
    bool IsSessionCooldownElapsed() const;
    bool IsCooldownBetweenElapsed(float a_lastInterShowTime) const;

    /// The rules as a campaign's name would give them, such as "ICD_300_60_120".
    std::string GetCampaignString(std::string_view a_icdPrefix, DateTime a_installTime) const;
    std::string ToString() const;

    JSON_RECORD(ICDData, cooldownGeneral, cooldownSession, cooldownBetween, tutorialRequired, generalStart,
                generalCooldownPlaytimeRemained, tutorialCompleted)
};

}  // namespace Tarvex
