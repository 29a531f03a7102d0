/*
 * Decides whether an interstitial may be shown by testing independent rules that must all pass,
 * and writes those rules back as campaign text. The tests change nothing, so the caller supplies
 * the last ad's time and keeps the fields current.
 */
#include "sdk/ads/ICDData.h"

#include "platform/Log.h"
#include "platform/Time.h"
#include "toolkit/core/Persistence.h"

namespace Tarvex {

bool ICDData::IsShowConditionsMet(float a_lastInterShowTime) const {
    if (tutorialRequired && !tutorialCompleted)
        return false;
    return IsGeneralCooldownElapsed() && IsSessionCooldownElapsed() && IsCooldownBetweenElapsed(a_lastInterShowTime);
}

bool ICDData::IsGeneralCooldownElapsed() const {
    // The remaining play time is compared with this run's unscaled clock. The fixed start is a
    // second, separate condition, and the minimum date means that none is set.
    if (static_cast<float>(Time::UnscaledNow()) < generalCooldownPlaytimeRemained)
        return false;
    return generalStart == DateTime::MinValue() || generalStart < DateTime::UtcNow();
}

bool ICDData::IsSessionCooldownElapsed() const {
    return static_cast<float>(Time::UnscaledNow()) >= static_cast<float>(cooldownSession);
}

bool ICDData::IsCooldownBetweenElapsed(float a_lastInterShowTime) const {
    // Strictly greater: with a gap of 120 and an ad that ended at 100, 220 is still too early.
    return static_cast<float>(Time::Now()) - a_lastInterShowTime > static_cast<float>(cooldownBetween);
}

std::string ICDData::GetCampaignString(std::string_view a_icdPrefix, DateTime a_installTime) const {
    int64_t start = 0;
    // A fixed start wins over cooldownGeneral and is written as whole seconds after the install,
    // so five minutes later gives 300.
    if (generalStart != DateTime::MinValue()) {
        start = (generalStart - a_installTime).Ticks() / TimeSpan::kTicksPerSecond;
    } else if (cooldownGeneral >= 0) {
        start = cooldownGeneral;
    } else if (tutorialRequired) {
        start = kStartAfterTutorial;
    } else {
        Log::Error("Parsing Error! {}", ToString());
        return "Error";
    }

    std::string text = fmt::format("{}_{}", a_icdPrefix, start);
    for (const int cooldown : {cooldownSession, cooldownBetween}) {
        // The values are told apart by position alone, so the first negative one ends the text:
        // 300, -1, 120 gives only the prefix and 300.
        if (cooldown < 0)
            break;
        text += fmt::format("_{}", cooldown);
    }
    return text;
}

std::string ICDData::ToString() const {
    return fmt::format(
        "cooldownGeneral = {}, cooldownSession = {}, cooldownBetween = {},"
        "tutorialCompleteFlag = {}, generalStart = {}, generalCooldownRemained = {}",
        cooldownGeneral, cooldownSession, cooldownBetween, tutorialRequired ? "True" : "False",
        generalStart.Format(Orlix::Persistence::DTFormatSec), generalCooldownPlaytimeRemained);
}

}  // namespace Tarvex
