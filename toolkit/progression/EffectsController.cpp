/*
 * Applies timed and instant effects to a group of attribute sets. ActivateEffect only starts and
 * queues an effect; the next Tick applies it to the units, or prolongs the active one with the
 * same id. That Tick then advances the active effects and reverts those that have run out or were
 * marked for removal. Subscribers may call back at many of these steps, so lists are copied or
 * detached first and membership is checked again.
 */
#include "toolkit/progression/EffectsController.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "toolkit/progression/AEffect.h"
#include "toolkit/progression/AttributeSet.h"

namespace Orlix {

void EffectsController::BeginPlay(std::shared_ptr<const EffectsConfig> a_config,
                                  const std::vector<Ref<AttributeSet>>& a_sets) {
    m_config = std::move(a_config);
    m_attribSets.clear();
    m_effects.clear();
    m_add.clear();
    for (const Ref<AttributeSet>& set : a_sets)
        AddNewSet(set);
    Object().SetActive(true);
}

void EffectsController::EndPlay() {
    m_config.reset();
    m_attribSets.clear();
    m_effects.clear();
    m_add.clear();
    Object().SetActive(false);
}

bool EffectsController::Holds(const Ref<AttributeSet>& a_unit) const {
    return a_unit && std::find(m_attribSets.begin(), m_attribSets.end(), a_unit) != m_attribSets.end();
}

void EffectsController::AddNewSet(const Ref<AttributeSet>& a_set) {
    RemoveSetFromList(nullptr);  // Those that have been destroyed.
    if (m_config && a_set && !Holds(a_set))
        m_attribSets.push_back(a_set);
}

void EffectsController::RemoveSetFromList(const Ref<AttributeSet>& a_set) {
    std::erase(m_attribSets, a_set);
}

void EffectsController::ActivateEffect(const Ref<SceneObject>& a_instigator, std::string_view a_effectId) {
    if (const auto effect = m_config ? EffectStatics::Implementation(a_effectId, *m_config) : nullptr) {
        effect->Activate(a_instigator);
        m_add.push_back(effect);
    }
}

std::shared_ptr<AEffect> EffectsController::GetEffect(std::string_view a_id) const {
    for (const ActiveEffect& active : m_effects) {
        if (active.effect->Id() == a_id)
            return active.effect;
    }
    return nullptr;
}

void EffectsController::RemoveEffectById(std::string_view a_id) {
    for (ActiveEffect& active : m_effects) {
        if (active.effect->Id() == a_id) {
            // Only marked here; RemoveEnded reverts it during a tick. An effect still queued in
            // m_add is not found by this search.
            active.bRemove = true;
            return;
        }
    }
    Log::Error("Unable to remove effect with id: {} -> There is no such effect!", a_id);
}

void EffectsController::OnFrame() {
    Tick(Time::Delta());
}

void EffectsController::Tick(float a_deltaTime) {
    // The queue is emptied before the loop, so an effect that a subscriber activates meanwhile
    // waits for the next tick. The configuration is checked for each one, as EndPlay may be called
    // in between.
    for (const auto& effect : std::exchange(m_add, {})) {
        if (m_config)
            Add(effect);
    }
    for (ActiveEffect& active : m_effects) {
        active.effect->Tick(a_deltaTime);
        // Or-ing keeps a mark set by RemoveEffectById while time remains.
        active.bRemove |= active.effect->RemainedDuration() <= 0;
    }
    RemoveEnded();
}

void EffectsController::Add(const std::shared_ptr<AEffect>& a_effect) {
    if (const auto active = GetEffect(a_effect->Id())) {
        active->AddDuration(a_effect->Duration());
    } else {
        Units reached;
        // Iterates over a copy, as OnAdd may lead to changes in the group. A unit that left since
        // the copy was made is passed over.
        for (const Ref<AttributeSet>& unit : Units(m_attribSets)) {
            if (Holds(unit))
                a_effect->OnAdd(*reached.emplace_back(unit));
        }
        // An instant effect is not stored, so OnRemove never runs for it.
        if (a_effect->HasDuration() && m_config)
            m_effects.push_back({a_effect, std::move(reached)});
    }
    e_onEffectAdd.Raise(*a_effect);
}

void EffectsController::RemoveEnded() {
    // One at a time from the live list, as reverting runs subscribers that may change it.
    while (true) {
        const auto found = std::find_if(m_effects.begin(), m_effects.end(), std::mem_fn(&ActiveEffect::bRemove));
        if (found == m_effects.end())
            return;
        // Taken out of the list before reverting, so a nested change to m_effects cannot disturb
        // it.
        const ActiveEffect ended = std::move(*found);
        m_effects.erase(found);
        for (const Ref<AttributeSet>& unit : ended.units) {
            if (Holds(unit))
                ended.effect->OnRemove(*unit);
        }
    }
}

}  // namespace Orlix
