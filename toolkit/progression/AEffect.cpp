/*
 * Turns authored effect data into live effects of two kinds: one changes attributes while it
 * lasts, the other spawns objects when activated. Implementation picks the class by the data's
 * type, and each class reads the payload strings in its own way, as modifier entries or as
 * addresses.
 */
#include "toolkit/progression/AEffect.h"

#include "platform/Assets.h"
#include "toolkit/core/ParseNumber.h"
#include "toolkit/core/Strings.h"
#include "toolkit/progression/AttributeSet.h"
#include "toolkit/progression/Configs.h"

namespace Orlix {

namespace {

// The number is tried first, so "4" and "FIRE" give the same flag. A number is cast without a
// check that the enum names it.
template <class Enum>
std::optional<Enum> ParseNameOrNumber(std::string_view a_text) {
    const auto number = ParseNumber<int>(Trim(a_text));
    return number ? static_cast<Enum>(*number) : ParseEnum<Enum>(Trim(a_text));
}

// "CLAMP,FIRE" gives 1 | 4 = 5. One name that does not parse discards the whole set.
EPayloadFlags ParseFlags(std::string_view a_text) {
    EPayloadFlags flags = EPayloadFlags::NONE;
    for (const std::string& name : Split(a_text, ',')) {
        const auto flag = ParseNameOrNumber<EPayloadFlags>(name);
        if (!flag)
            return EPayloadFlags::NONE;
        flags = flags | *flag;
    }
    return flags;
}

// "7|ADD|5|CLAMP" adds 5 to attribute 7 and clamps; the fourth part may be left out. A failed
// parse returns the default modifier, whose type NONE makes IsValid reject it.
AttributeModifier ParseModifier(std::string_view a_entry) {
    const std::vector<std::string> parts = Split(a_entry, '|');
    if (parts.size() < 3)
        return {};
    const auto attribute = ParseNumber<int>(Trim(parts[0]));
    const auto type = ParseNameOrNumber<EModifierType>(parts[1]);
    const auto value = ParseNumber<float>(Trim(parts[2]));
    if (!attribute || !type || !value)
        return {};
    return {*attribute, *type, *value, parts.size() == 4 ? ParseFlags(parts[3]) : EPayloadFlags::NONE};
}

// The parameters are taken by value because the coroutine goes on after its caller has returned.
Task Spawn(std::string a_address, Vec3 a_position, Ref<SceneObject> a_instigator) {
    const Tracked request;  // The object comes even if the effect or its instigator has ended by then.
    const Ref<SceneObject> object = co_await Assets::Instantiate(request, a_address);
    if (!object)
        co_return;
    object->SetPosition(a_position);
    object->SetRotation(kNoRotation);
    if (auto* effectObject = object->Get<EffectObjectBase>())
        effectObject->BeginPlay(a_instigator);
}

}  // namespace

void AEffect::Tick(float a_deltaTime) {
    // The time left may end slightly below 0, where it then stays. Ending the effect is up to
    // whoever runs it.
    if (m_remainedDuration > 0)
        m_remainedDuration -= a_deltaTime;
}

EffectAttrbuteMF::EffectAttrbuteMF(EffectData a_data) : AEffect(std::move(a_data)) {
    for (const std::string& entry : m_data.payload) {
        if (const AttributeModifier modifier = ParseModifier(entry); AttributeModifiersStatics::IsValid(modifier))
            m_mfs.push_back(modifier);
    }
}

void EffectAttrbuteMF::OnAdd(AttributeSet& a_unit) {
    AEffect::OnAdd(a_unit);
    for (const AttributeModifier& modifier : m_mfs)
        a_unit.ApplyAttributeModifier(modifier);
}

// From 10, adding 5 and doubling gives 30; halving and then subtracting 5 returns to 10, while the
// other order would give 12.5.
void EffectAttrbuteMF::OnRemove(AttributeSet& a_unit) {
    // Last first, or an addition followed by a multiplication would not cancel.
    for (auto modifier = m_mfs.rbegin(); modifier != m_mfs.rend(); ++modifier)
        a_unit.ApplyAttributeModifier(AttributeModifiersStatics::Revert(*modifier));
}

void EffectSpawnObject::Activate(const Ref<SceneObject>& a_instigator) {
    if (!a_instigator)
        return;
    // The position is read at activation, so an object that loads slowly still appears where the
    // instigator stood then.
    for (const std::string& address : m_data.payload)
        Spawn(address, a_instigator->Position(), a_instigator);
}

std::shared_ptr<AEffect> EffectStatics::Implementation(std::string_view a_effectId, const EffectsConfig& a_config) {
    const EffectData* data = Configs::Exist() ? a_config.Get(a_effectId) : nullptr;
    if (data && data->type == EffectData::EType::ATTRIBUTE_MODIFIER)
        return std::make_shared<EffectAttrbuteMF>(*data);
    if (data && data->type == EffectData::EType::SPAWN_OBJECT)
        return std::make_shared<EffectSpawnObject>(*data);
    return nullptr;
}

}  // namespace Orlix
