/*
 * Draws rewards from weighted boxes. Init turns the authored weights into running totals, and a
 * draw picks the first entry whose total exceeds a random number. A multi-box opens several boxes
 * by id and joins their rewards.
 */
#include "toolkit/progression/GACHA.h"

#include "toolkit/core/ExtensionMethods.h"
#include "toolkit/core/Saturating.h"

namespace Orlix {

void GachaBox::InitBoxWithData(const BoxData& a_data) {
    id = a_data.id;
    totalWeight = 0;
    InnerRewardList = a_data.rewards;
    // Weights 5, 3 and 2 become 5, 8 and 10. The sum saturates instead of overflowing.
    for (GachaItem& entry : InnerRewardList)
        entry.weight = totalWeight = SaturatingAdd(totalWeight, entry.weight);
}

std::optional<Item> GachaBox::GenerateReward() const {
    if (InnerRewardList.empty()) {
        Log::Error("Rewards are null!");
        return std::nullopt;
    }

    // The upper bound is excluded. With totals 5, 8 and 10 the draw is 0 to 9: 0-4 gives the first
    // entry, 5-7 the second, 8-9 the third. An entry of weight 0 repeats the total before it and
    // is never reached.
    const int drawn = Random::Int(0, totalWeight);
    for (const auto& [item, runningTotal] : InnerRewardList) {
        if (runningTotal <= drawn)
            continue;
        if (!item)
            return std::nullopt;
        return Item{item->type, item->id, Random::Int(item->amount, SaturatingAdd(item->max, 1))};
    }
    Log::Error("Couldn't generate reward by weight!");
    return Random(InnerRewardList).item;
}

std::vector<Item> GachaBox::OpenBox(int a_amount) const {
    std::vector<Item> rewards;
    for (int i = 0; i < a_amount; ++i) {
        // An entry without an item is a blank, so the list may be shorter than a_amount.
        if (auto reward = GenerateReward())
            rewards.push_back(std::move(*reward));
    }
    return rewards;
}

std::optional<std::vector<Item>> GachaBox::GetPossibleRewards() const {
    if (InnerRewardList.empty())
        return std::nullopt;

    std::vector<Item> possible;
    for (const auto& [item, runningTotal] : InnerRewardList) {
        if (!item)
            continue;
        if (Item* known = GetFirstWithTypeUID(possible, *item)) {
            // Entries for the same thing merge: 1 to 3 and 2 to 5 become 1 to 5.
            known->amount = std::min(known->amount, item->amount);
            known->max = std::max(known->max, item->max);
        } else {
            possible.push_back(*item);
        }
    }
    return possible;
}

void GACHA::Init(const GachaConfigSO& a_config) {
    multiBoxes = a_config.multiBoxes;
    boxes.clear();
    for (const BoxData& data : a_config.boxes)
        boxes.emplace_back().InitBoxWithData(data);
}

std::optional<std::vector<Item>> GACHA::OpenBox(std::string_view a_boxId, int a_amount) const {
    const GachaBox* box = FindById(boxes, a_boxId);
    return box ? std::optional(box->OpenBox(a_amount)) : std::nullopt;
}

std::vector<Item> GACHA::OpenMultiBox(std::string_view a_multiBoxId) const {
    std::vector<Item> rewards;
    if (const GachaMultiBox* multiBox = GetMultiBox(a_multiBoxId)) {
        for (const Item& entry : multiBox->boxes) {
            // Here `max` itself is excluded, unlike in a reward's amount. An unknown box id adds
            // nothing.
            if (const auto won = OpenBox(entry.id, Random::Int(entry.amount, entry.max)))
                rewards.insert(rewards.end(), won->begin(), won->end());
        }
    }
    return rewards;
}

std::optional<std::vector<Item>> GACHA::GetPossibleReward(std::string_view a_boxId) const {
    const GachaBox* box = FindById(boxes, a_boxId);
    return box ? box->GetPossibleRewards() : std::nullopt;
}

}  // namespace Orlix
