#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Describe.h"
#include "toolkit/progression/IdTable.h"

namespace Orlix {

struct EffectData {
    /// Only the first two do anything.
    enum class EType { ATTRIBUTE_MODIFIER, SPAWN_OBJECT, PLACEHOLDER, PLACEHODLER_2, PLACEHOLDER_3, PLACEHOLDER_4 };
    NESTED_NAMED_ENUM(EType, ATTRIBUTE_MODIFIER, SPAWN_OBJECT, PLACEHOLDER, PLACEHODLER_2, PLACEHOLDER_3, PLACEHOLDER_4)

    std::string id;
    EType type = EType::ATTRIBUTE_MODIFIER;
    /// Seconds. With 0 or less the effect is instant, and never reverted.
    float duration = 0;
    /// Addresses to spawn, or modifiers written as attribute|type|value[|flags]: "1|ADD|2.5|CLAMP, FIRE".
    std::vector<std::string> payload;

    JSON_RECORD(EffectData, id, type, duration, payload)
};

/// The authored effects. Read it with `LoadConfig`, or fill it and call `OnEnable`.
class EffectsConfig {
public:
    std::vector<EffectData> allEffects;

    void OnEnable() { dataTable.Build(allEffects, "Duplicate effect id in config! "); }
    /// Null when there is no such effect.
    const EffectData* Get(std::string_view a_id) const { return dataTable.Find(a_id); }

    JSON_RECORD(EffectsConfig, allEffects)

private:
    IdTable<EffectData> dataTable;
};

}  // namespace Orlix
