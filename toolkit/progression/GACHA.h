#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "toolkit/progression/GachaConfigSO.h"

namespace Orlix {

/// A box that draws its rewards by weight.
class GachaBox {
public:
    std::string id;
    int totalWeight = 0;
    /// Each weight is the running total up to and including that entry.
    std::vector<GachaItem> InnerRewardList;

    void InitBoxWithData(const BoxData& a_data);

    /// Nothing from an empty box. When no entry has any weight, that is logged and one is given as it was authored.
    std::optional<Item> GenerateReward() const;
    std::vector<Item> OpenBox(int a_amount) const;
    /// Each thing that it may give, once, with the widest range of amounts. Nothing for an empty box.
    std::optional<std::vector<Item>> GetPossibleRewards() const;
};

/// Opens reward boxes by id. It only draws the rewards: the caller pays them.
class GACHA : public Component {
public:
    void Init(const GachaConfigSO& a_config);

    /// One reward for each opening; nothing when there is no such box.
    std::optional<std::vector<Item>> OpenBox(std::string_view a_boxId, int a_amount) const;
    std::vector<Item> OpenMultiBox(std::string_view a_multiBoxId) const;
    const GachaMultiBox* GetMultiBox(std::string_view a_id) const { return FindById(multiBoxes, a_id); }
    std::optional<std::vector<Item>> GetPossibleReward(std::string_view a_boxId) const;

private:
    std::vector<GachaMultiBox> multiBoxes;
    std::vector<GachaBox> boxes;
};

}  // namespace Orlix
