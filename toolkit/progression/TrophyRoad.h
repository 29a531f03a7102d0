#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/Event.h"
#include "toolkit/progression/TrophyRoadConfig.h"

namespace Orlix {

/// A player's way along a level track: points raise the level, and each level passed leaves a reward to claim.
/// It saves itself after every change. Levels are never lost.
class TrophyRoad {
public:
    /// No road climbs higher, whatever its points say: every level passed stays in the saved record until it is
    /// claimed, and at this many its text is still under 50 KB, small enough to save after every change.
    static constexpr int kTopLevel = 10'000;

    /// The level, the levels just gained, the progress and the unclaimed levels.
    using OnTrophyRoadProgress = Event<int, int, LevelProgress, std::vector<int>>;
    OnTrophyRoadProgress e_onTrophyRoadProgress;
    /// Without one, the road neither gains levels nor saves.
    std::shared_ptr<const TrophyRoadConfig> myConfig;

    int currentLevel = 0;
    LevelProgress currentProgress;
    /// Levels, ascending.
    std::vector<int> unclaimedReward;

    /// Attaches the configuration and catches up with the points.
    void Init(std::shared_ptr<const TrophyRoadConfig> a_config);

    /// These give the number of levels gained.
    int UpdateProgress(int a_delta);
    int SetProgress(int a_points);

    /// A level that has no reward gives an empty item.
    std::vector<Item> GetUnclaimedRewards() const;
    const Item* GetRewardItem(int a_level) const;
    /// Takes the level off the unclaimed list. False unless it was on it and has a reward, which the caller pays.
    bool ClaimReward(int a_level, Item& o_reward);

    void Save() const;

    JSON_RECORD(TrophyRoad, currentLevel, currentProgress, unclaimedReward)

private:
    int OnProgressChange();
    int GainLevels();
};

namespace TrophyRoadStatics {

/// These log a missing configuration and give nothing. A saved road that is missing or invalid loads as a new one.
std::optional<TrophyRoad> New(std::shared_ptr<const TrophyRoadConfig> a_config);
std::optional<TrophyRoad> Load(std::shared_ptr<const TrophyRoadConfig> a_config);

bool IsValid(const std::optional<TrophyRoad>& a_road);
/// The share of the way through the current level.
float NormalizedProgress(LevelProgress a_progress);

}  // namespace TrophyRoadStatics

}  // namespace Orlix
