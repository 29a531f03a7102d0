#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Task.h"

namespace Tarvex {
struct AdInfo;
}

namespace TarvexAnalytics {

struct PlaytimeData {
    // Ads finished, over all runs.
    int rewardsCounter = 0;
    int intersCounter = 0;
    /// Seconds played before this run.
    double prevSessionsPlaytime = 0;

    std::string ToString() const;

    JSON_RECORD(PlaytimeData, rewardsCounter, intersCounter, prevSessionsPlaytime)
};

/// Counts the real seconds played and the ads finished over all runs, and reports the milestones of both.
/// The counts are saved whenever the application loses the focus.
class PlaytimeDataSaver : public Component {
public:
    static constexpr std::string_view AM_PLAYTIME_DATA = "playtimedata";
    static constexpr int kNoMilestone = -1;

    /// A fresh record when none is stored.
    static PlaytimeData SavedData();
    static void SetSavedData(const std::optional<PlaytimeData>& a_data);

    /// 0 before its first frame.
    double TotalPlaytimeSec() const;
    /// The first milestone still ahead, or kNoMilestone.
    int GetNextInRange() const;
    /// The milestones on either side of the playtime: "[5..15]".
    std::string GetRangeString() const;

    void OnAdWatched(const Tarvex::AdInfo& a_ad);
    void SendTimedEvent(int a_stamp) const;

protected:
    void OnFirstFrame() override;
    void OnFocus(bool a_bFocused) override;

private:
    static constexpr std::array m_secondsArray{0,    5,    15,   60,    180,   300,   600,   900,
                                               1800, 3600, 7200, 10800, 18000, 36000, 72000, 108000};

    void OnFrame() override;
    Routine ReportMilestones();
    /// The index of the first milestone still ahead; the array's size when there is none.
    size_t NextIndex() const;

    std::optional<PlaytimeData> m_playtimeData;
    /// Seconds played in this run. A float would round a frame's time by whole percents after a few hours.
    double m_timeUnscaled = 0;
    bool m_skipFrame = false;
};

}  // namespace TarvexAnalytics
