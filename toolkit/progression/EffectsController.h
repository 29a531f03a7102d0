#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"

namespace Orlix {

class AEffect;
class AttributeSet;
class EffectsConfig;

/// Keeps the effects that are active on a group of units, on game time.
/// Effects are added and removed at the next tick, so a subscriber may ask for either at any moment.
class EffectsController : public Component {
public:
    /// Also raised for an effect that only prolongs an active one.
    Event<const AEffect&> e_onEffectAdd;

    /// Activates its own object.
    void BeginPlay(std::shared_ptr<const EffectsConfig> a_config, const std::vector<Ref<AttributeSet>>& a_sets);
    /// Forgets the units and the effects without reverting anything, and deactivates its own object.
    void EndPlay();

    /// The unit takes part in the effects that begin from now on.
    void AddNewSet(const Ref<AttributeSet>& a_set);
    /// The unit keeps whatever the active effects did to it.
    void RemoveSetFromList(const Ref<AttributeSet>& a_set);

    /// When that effect is active already, this one adds its duration to it and nothing more.
    void ActivateEffect(const Ref<SceneObject>& a_instigator, std::string_view a_effectId);
    /// Null unless it is active.
    std::shared_ptr<AEffect> GetEffect(std::string_view a_id) const;
    void RemoveEffectById(std::string_view a_id);

    /// Every frame does this while its object is active.
    void Tick(float a_deltaTime);

private:
    using Units = std::vector<Ref<AttributeSet>>;

    struct ActiveEffect {
        std::shared_ptr<AEffect> effect;
        /// Those that it was applied to.
        Units units;
        bool bRemove = false;
    };

    void OnFrame() override;
    void Add(const std::shared_ptr<AEffect>& a_effect);
    void RemoveEnded();
    bool Holds(const Ref<AttributeSet>& a_unit) const;

    /// Set between BeginPlay and EndPlay.
    std::shared_ptr<const EffectsConfig> m_config;
    Units m_attribSets;
    std::vector<ActiveEffect> m_effects;
    std::vector<std::shared_ptr<AEffect>> m_add;
};

}  // namespace Orlix
