/*
 * Adds unscaled frame time to the stored total, sends an event for each milestone passed and a
 * numbered event for each finished ad that is not a banner. The first frame loads the record and
 * starts the milestone routine; ads finished before that are not counted. The loaded record keeps
 * the seconds of earlier runs unchanged while this run's seconds grow beside it, and the playtime
 * is their sum. Losing the focus writes that sum back.
 */
#include "sdk/analytics/PlaytimeDataSaver.h"

#include <algorithm>
#include <limits>

#include "platform/Device.h"
#include "platform/Time.h"
#include "sdk/SavedRecord.h"
#include "sdk/analytics/AnalyticsManager.h"

namespace TarvexAnalytics {
namespace {

constexpr int kLastNumberedAd = 20;
constexpr int kFlushAboveSeconds = 50;

bool CanReport() {
    return AnalyticsManager::Exist() && AnalyticsManager::Instance().IsInitialized();
}

}  // namespace

std::string PlaytimeData::ToString() const {
    return fmt::format("rewards={}, inters={}, prevValue={}", rewardsCounter, intersCounter, prevSessionsPlaytime);
}

PlaytimeData PlaytimeDataSaver::SavedData() {
    return Tarvex::LoadRecord<PlaytimeData>(AM_PLAYTIME_DATA).value_or(PlaytimeData());
}

void PlaytimeDataSaver::SetSavedData(const std::optional<PlaytimeData>& a_data) {
    Tarvex::SaveRecord(AM_PLAYTIME_DATA, a_data);
}

void PlaytimeDataSaver::OnFirstFrame() {
    m_playtimeData = SavedData();
    // The record must be loaded first: with a total of 0 the routine would begin at 5 seconds
    // again and repeat milestones of earlier runs.
    ReportMilestones();
}

void PlaytimeDataSaver::OnFrame() {
    // The first frame after a loss of focus may carry the whole time away in its delta, so it is
    // left out. The exchange also clears the flag, so one loss skips one frame.
    if (!std::exchange(m_skipFrame, false))
        m_timeUnscaled += Time::UnscaledDelta();
}

void PlaytimeDataSaver::OnFocus(bool a_bFocused) {
    if (a_bFocused)
        return;

    m_skipFrame = true;
    if (m_playtimeData) {
        // A copy, so that the next save does not count this run's time twice.
        PlaytimeData saved = *m_playtimeData;
        saved.prevSessionsPlaytime = TotalPlaytimeSec();
        SetSavedData(saved);
    }
}

double PlaytimeDataSaver::TotalPlaytimeSec() const {
    return m_playtimeData ? m_playtimeData->prevSessionsPlaytime + m_timeUnscaled : 0;
}

size_t PlaytimeDataSaver::NextIndex() const {
    // The search starts after the leading 0, so the result is at least 1 and GetRangeString can
    // read the element before it. The bound is strict: at exactly 5 seconds the next milestone is
    // 15.
    const auto next = std::upper_bound(m_secondsArray.begin() + 1, m_secondsArray.end(), TotalPlaytimeSec());
    return static_cast<size_t>(next - m_secondsArray.begin());
}

int PlaytimeDataSaver::GetNextInRange() const {
    const size_t next = NextIndex();
    return next < m_secondsArray.size() ? m_secondsArray[next] : kNoMilestone;
}

std::string PlaytimeDataSaver::GetRangeString() const {
    const size_t next = NextIndex();
    if (next == m_secondsArray.size())
        return fmt::format(">{}]", m_secondsArray.back());
    return fmt::format("[{}..{}]", m_secondsArray[next - 1], m_secondsArray[next]);
}

Routine PlaytimeDataSaver::ReportMilestones() {
    // A saved total of 70 seconds starts at 180. From there the index moves one step at a time, so
    // several milestones passed while waiting are all sent, in order.
    for (size_t next = NextIndex(); next < m_secondsArray.size(); ++next) {
        // Those reached while the player reads the terms wait for the gate, or they would be lost.
        while (TotalPlaytimeSec() < m_secondsArray[next] || !CanReport())
            co_await RealSeconds(1);
        SendTimedEvent(m_secondsArray[next]);
    }
}

void PlaytimeDataSaver::SendTimedEvent(int a_stamp) const {
    // The milestones 5 and 15 pass false here; 60 and all later ones pass true.
    AnalyticsManager::CustomEvent("playtime", {{"time", a_stamp}}, a_stamp > kFlushAboveSeconds);
}

void PlaytimeDataSaver::OnAdWatched(const Tarvex::AdInfo& a_ad) {
    if (a_ad.AdType == Tarvex::EAdType::BANNER || !m_playtimeData)
        return;

    const bool bRewarded = a_ad.AdType == Tarvex::EAdType::REWARDED;
    int& count = bRewarded ? m_playtimeData->rewardsCounter : m_playtimeData->intersCounter;
    // The count stops at the largest int, since overflowing a signed integer is undefined.
    if (count < std::numeric_limits<int>::max())
        ++count;

    // The 20th rewarded or other counted ad ends in "_20", and the 21st and all later ones in
    // "_20+", which keeps the set of event names bounded.
    const std::string name = fmt::format("{}_{}{}", Tarvex::AdTypeName(a_ad.AdType), std::min(count, kLastNumberedAd),
                                         count > kLastNumberedAd ? "+" : "");
    AnalyticsManager::CustomEvent(
        name, {{"playtime_range", GetRangeString()}, {"internet", Service<Device>().IsNetworkReachable()}});
}

}  // namespace TarvexAnalytics
