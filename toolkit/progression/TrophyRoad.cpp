/*
 * Turns points into levels and lists the levels whose rewards are still to be claimed. Every
 * change of points goes through OnProgressChange, which gains levels, saves, and then raises the
 * event. New and Load both end in Init, which runs that same step, so a road loaded with enough
 * points gains its levels at once.
 */
#include "toolkit/progression/TrophyRoad.h"

#include <algorithm>

#include "toolkit/core/Persistence.h"
#include "toolkit/core/Saturating.h"

namespace Orlix {

void TrophyRoad::Init(std::shared_ptr<const TrophyRoadConfig> a_config) {
    myConfig = std::move(a_config);
    OnProgressChange();
}

int TrophyRoad::UpdateProgress(int a_delta) {
    return SetProgress(SaturatingAdd(currentProgress.y, a_delta));
}

int TrophyRoad::SetProgress(int a_points) {
    currentProgress.y = a_points;
    return OnProgressChange();
}

int TrophyRoad::OnProgressChange() {
    const int gained = myConfig && currentProgress.y >= currentProgress.z ? GainLevels() : 0;
    // Saved even when no level was gained, since the points may have changed, and before the
    // event, so a claim made by a subscriber is saved after this state.
    Save();
    e_onTrophyRoadProgress.Raise(currentLevel, gained, currentProgress, unclaimedReward);
    return gained;
}

int TrophyRoad::GainLevels() {
    const float root = myConfig->requirements.GetPositiveRootFor(static_cast<float>(currentProgress.y));
    // The root is NaN when the curve never reaches these points.
    if (!std::isfinite(root))
        return 0;

    const int before = currentLevel;
    // From level 2 with a root of 5.3, levels 3, 4 and 5 are added. A root below the current level
    // adds none.
    for (const int reached = std::min(FloorToInt(root), kTopLevel); currentLevel < reached;)
        unclaimedReward.push_back(++currentLevel);
    // The list is sorted first because unique drops only neighbouring repeats.
    std::sort(unclaimedReward.begin(), unclaimedReward.end());
    unclaimedReward.erase(std::unique(unclaimedReward.begin(), unclaimedReward.end()), unclaimedReward.end());

    std::tie(currentProgress.x, currentProgress.z) = myConfig->GetLevelBounds(currentLevel);
    return currentLevel - before;
}

std::vector<Item> TrophyRoad::GetUnclaimedRewards() const {
    std::vector<Item> rewards;
    for (const int level : unclaimedReward) {
        const Item* reward = GetRewardItem(level);
        rewards.push_back(reward ? *reward : Item());
    }
    return rewards;
}

const Item* TrophyRoad::GetRewardItem(int a_level) const {
    return myConfig ? myConfig->GetRewardForLevel(a_level) : nullptr;
}

bool TrophyRoad::ClaimReward(int a_level, Item& o_reward) {
    const Item* reward = GetRewardItem(a_level);
    if (std::erase(unclaimedReward, a_level) == 0 || !reward)
        return false;
    o_reward = *reward;
    // Saved before the caller pays, so a later load does not offer the level again.
    Save();
    return true;
}

void TrophyRoad::Save() const {
    if (myConfig)
        Persistence::SaveEncrypted(myConfig->saveKey, *this);
}

namespace TrophyRoadStatics {

std::optional<TrophyRoad> New(std::shared_ptr<const TrophyRoadConfig> a_config) {
    if (!a_config) {
        Log::Error("Unable to init Trophy road! Please fix it!");
        return std::nullopt;
    }
    TrophyRoad road;
    // Set before Init: with the default upper bound of 0, a road at 0 points would already count
    // as past its level.
    std::tie(road.currentProgress.x, road.currentProgress.z) = a_config->GetLevelBounds(0);
    road.Init(std::move(a_config));
    return road;
}

std::optional<TrophyRoad> Load(std::shared_ptr<const TrophyRoadConfig> a_config) {
    if (!a_config) {
        Log::Error("Something went wrong!");
        return std::nullopt;
    }
    auto road = Persistence::GetEncrypted<std::optional<TrophyRoad>>(a_config->saveKey);
    if (!IsValid(road))
        return New(std::move(a_config));
    road->Init(std::move(a_config));
    return road;
}

bool IsValid(const std::optional<TrophyRoad>& a_road) {
    return a_road && a_road->currentLevel >= 0 && a_road->currentProgress.x >= 0 && a_road->currentProgress.z >= 0;
}

float NormalizedProgress(LevelProgress a_progress) {
    // In double, as the difference of two ints may overflow. Bounds of 100 and 300 with 150 points
    // give 0.25; the result is not clamped.
    const double start = a_progress.x;
    return a_progress.z == a_progress.x ? 0 : static_cast<float>((a_progress.y - start) / (a_progress.z - start));
}

}  // namespace TrophyRoadStatics

}  // namespace Orlix
