#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Describe.h"
#include "platform/Ref.h"
#include "toolkit/progression/IdTable.h"

class SceneObject;

namespace Orlix {

class EffectsController;

struct SkillData {
    std::string id;
    /// For the game to read.
    int unlockLevel = 0;
    float cooldown = 0;
    /// Effect ids.
    std::vector<std::string> allyEffects, enemyEffects;

    JSON_RECORD(SkillData, id, unlockLevel, cooldown, allyEffects, enemyEffects)
};

/// The authored skills. Read it with `LoadConfig`, or fill it and call `OnEnable`.
class SkillsConfig {
public:
    std::vector<SkillData> data;

    void OnEnable() { dataTable.Build(data, "Duplicates consumable info in config! "); }
    /// Null when there is no such skill.
    const SkillData* GetData(std::string_view a_id) const { return dataTable.Find(a_id); }

    JSON_RECORD(SkillsConfig, data)

private:
    IdTable<SkillData> dataTable;
};

/// A skill in play. Its owner counts the cooldown down with `Update`, and checks it before `Use`.
class ASkill {
public:
    explicit ASkill(SkillData a_data) : data(std::move(a_data)) {}

    const std::string& ID() const { return data.id; }
    const SkillData& Data() const { return data; }
    /// 0 or less when it is ready.
    float RemainedCooldown() const { return m_remainedCooldown; }
    /// A share of 1; 0 for a skill without a cooldown.
    float CooldownRemainedPercent() const { return data.cooldown > 0 ? m_remainedCooldown / data.cooldown : 0; }

    /// Starts the cooldown and activates the effects on each side that is there.
    void Use(const Ref<SceneObject>& a_instigator, EffectsController* a_allyController,
             EffectsController* a_enemyController);
    void Update(float a_deltaTime);

protected:
    float m_remainedCooldown = 0;

private:
    SkillData data;
};

namespace SkillStatics {

/// Null for an empty id, and while there is no `Configs` holder. An unknown id gives a skill that does nothing.
std::unique_ptr<ASkill> GetSkillImplementation(std::string_view a_id, const SkillsConfig& a_config);

}  // namespace SkillStatics

}  // namespace Orlix
