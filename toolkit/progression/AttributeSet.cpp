/*
 * Keeps a unit's attributes in a map by id and raises an event when one is added or modified.
 * Additions all pass through AddAttribute, which checks and announces them. A modifier goes
 * through two events: the first lets subscribers alter it, the second reports the result.
 */
#include "toolkit/progression/AttributeSet.h"

namespace Orlix {

void AttributeSet::AddAttributes(std::vector<Attribute> a_attributes) {
    if (a_attributes.empty()) {
        Log::Error("Bad attributes list parameter!");
        return;
    }
    m_attribs.clear();
    for (const Attribute& attribute : a_attributes) {
        if (!AddAttribute(attribute))
            Log::Error("Unable to add attribute {} -> skip...", attribute.id);
    }
}

bool AttributeSet::AddAttribute(const Attribute& a_attribute) {
    if (!a_attribute.IsValid())
        return false;
    if (!m_attribs.try_emplace(a_attribute.id, a_attribute).second) {
        Log::Error("Already has attribute: {}", a_attribute.id);
        return false;
    }
    e_onAttributeChange.Raise(a_attribute, {});
    return true;
}

bool AttributeSet::SetAttribute(const Attribute& a_attribute) {
    // AddAttribute refuses an id that is present, so the old entry goes first. That removal is
    // silent, so subscribers hear of one change.
    RemoveAttribute(a_attribute.id);
    return AddAttribute(a_attribute);
}

Attribute AttributeSet::GetAttribute(int a_id) const {
    return HasAttribute(a_id) ? m_attribs.at(a_id) : Attribute();
}

bool AttributeSet::ApplyAttributeModifier(AttributeModifier a_mf) {
    if (!AttributeModifiersStatics::IsValid(a_mf))
        return false;

    // Read before the event: a subscriber may rewrite the modifier, but the lookup below still
    // uses this id.
    const int id = a_mf.attribute;
    if (HasAttribute(id))
        e_onPreAttributeChange.Raise(a_mf);
    // Looked up only now, as a subscriber may have changed the attribute or removed it.
    const auto found = m_attribs.find(id);
    if (found == m_attribs.end()) {
        Log::Error("There is not atribute in set: {}", id);
        return false;
    }
    if (!found->second.ApplyAttributeMF(a_mf))
        return false;
    e_onAttributeChange.Raise(found->second, a_mf);
    return true;
}

}  // namespace Orlix
