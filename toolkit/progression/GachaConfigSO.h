#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/data/Item.h"
#include "toolkit/progression/IdTable.h"

namespace Orlix {

struct GachaItem {
    /// The amount won is drawn from `amount` to `max`, both included.
    std::optional<Item> item;
    int weight = 0;

    JSON_RECORD(GachaItem, item, weight)
};

struct BoxData {
    std::string id;
    std::vector<GachaItem> rewards;

    JSON_RECORD(BoxData, id, rewards)
};

struct GachaMultiBox {
    std::string id;
    /// Each names a box by its `id`, to be opened from `amount` up to, but not including, `max` times.
    std::vector<Item> boxes;

    JSON_RECORD(GachaMultiBox, id, boxes)
};

/// The authored reward boxes. Read it with `LoadConfig`, or fill it and call `OnEnable`.
class GachaConfigSO {
public:
    std::vector<GachaMultiBox> multiBoxes;
    std::vector<BoxData> boxes;

    void OnEnable() {
        if (boxes.empty())
            Log::Error("GACHA boxes config is empty!");
        dataTable.Build(boxes, "Unable to adddd box data! ");
    }

    /// Null when there is no such box.
    const BoxData* Get(std::string_view a_boxId) const { return dataTable.Find(a_boxId); }
    const GachaMultiBox* GetMultiBox(std::string_view a_boxId) const { return FindById(multiBoxes, a_boxId); }

    JSON_RECORD(GachaConfigSO, multiBoxes, boxes)

private:
    IdTable<BoxData> dataTable;
};

}  // namespace Orlix
