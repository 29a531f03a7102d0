/*
 * Runs a skill's cooldown and passes its effect ids to the controllers of both sides.
 */
#include "toolkit/progression/ASkill.h"

#include "toolkit/progression/Configs.h"
#include "toolkit/progression/EffectsController.h"

namespace Orlix {

void ASkill::Use(const Ref<SceneObject>& a_instigator, EffectsController* a_allyController,
                 EffectsController* a_enemyController) {
    const auto activate = [&](EffectsController* a_side, const std::vector<std::string>& a_effectIds) {
        if (!a_side)
            return;
        for (const std::string& id : a_effectIds)
            a_side->ActivateEffect(a_instigator, id);
    };
    // The cooldown is not tested here, so a call during it restarts it in full. It is already set
    // when the effects activate.
    m_remainedCooldown = data.cooldown;
    activate(a_allyController, data.allyEffects);
    activate(a_enemyController, data.enemyEffects);
}

void ASkill::Update(float a_deltaTime) {
    if (m_remainedCooldown > 0)
        m_remainedCooldown -= a_deltaTime;
}

std::unique_ptr<ASkill> SkillStatics::GetSkillImplementation(std::string_view a_id, const SkillsConfig& a_config) {
    if (a_id.empty() || !Configs::Exist())
        return nullptr;
    const SkillData* data = a_config.GetData(a_id);
    // An unknown id gets default data, with an empty ID, no cooldown and no effects.
    return std::make_unique<ASkill>(data ? *data : SkillData());
}

}  // namespace Orlix
