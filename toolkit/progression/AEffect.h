#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "toolkit/progression/Attribute.h"
#include "toolkit/progression/EffectsConfig.h"

namespace Orlix {

class AttributeSet;

/// The live form of an effect, which an EffectsController runs.
class AEffect {
public:
    explicit AEffect(EffectData a_data) : m_data(std::move(a_data)) {}
    virtual ~AEffect() = default;

    const std::string& Id() const { return m_data.id; }
    float Duration() const { return m_data.duration; }
    bool HasDuration() const { return Duration() > 0; }
    float RemainedDuration() const { return m_remainedDuration; }

    /// Once, at the moment that it is used.
    virtual void Activate(const Ref<SceneObject>& /*a_instigator*/) {}
    virtual void OnAdd(AttributeSet& /*a_unit*/) { m_remainedDuration = Duration(); }
    virtual void AddDuration(float a_delta) { m_remainedDuration += a_delta; }
    virtual void Tick(float a_deltaTime);
    virtual void OnRemove(AttributeSet& /*a_unit*/) {}

protected:
    EffectData m_data;

private:
    float m_remainedDuration = 0;
};

/// Applies the modifiers of its payload, and reverts them when it ends. An entry that does not parse does nothing.
class EffectAttrbuteMF : public AEffect {
public:
    explicit EffectAttrbuteMF(EffectData a_data);

    void OnAdd(AttributeSet& a_unit) override;
    void OnRemove(AttributeSet& a_unit) override;

private:
    std::vector<AttributeModifier> m_mfs;
};

/// Spawns the templates of its payload where the instigator stands.
class EffectSpawnObject : public AEffect {
public:
    using AEffect::AEffect;

    void Activate(const Ref<SceneObject>& a_instigator) override;
};

/// Lets a spawned object learn who caused it.
class EffectObjectBase : public Component {
public:
    virtual void BeginPlay(const Ref<SceneObject>& a_instigator) { m_instigator = a_instigator; }

protected:
    Ref<SceneObject> m_instigator;
};

namespace EffectStatics {

/// Null for an unknown id, for a kind that does nothing, and while there is no `Configs` holder.
std::shared_ptr<AEffect> Implementation(std::string_view a_effectId, const EffectsConfig& a_config);

}  // namespace EffectStatics

}  // namespace Orlix
