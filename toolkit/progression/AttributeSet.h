#pragma once

#include <map>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "toolkit/progression/Attribute.h"

namespace Orlix {

/// The attributes of a unit, by id.
class AttributeSet : public Component {
public:
    /// After an attribute was changed, or added (then with the empty modifier).
    using OnAttributeChange = Event<Attribute, AttributeModifier>;
    OnAttributeChange e_onAttributeChange;
    /// Before a modifier is applied. A subscriber may change it, as armour would.
    using OnPreAttributeChange = Event<AttributeModifier&>;
    OnPreAttributeChange e_onPreAttributeChange;

    /// Replaces all attributes. An empty list is logged and changes nothing.
    void AddAttributes(std::vector<Attribute> a_attributes);
    /// False for id 0, and for an id that is there already.
    bool AddAttribute(const Attribute& a_attribute);
    /// Adds or replaces.
    bool SetAttribute(const Attribute& a_attribute);
    /// Raises no event.
    bool RemoveAttribute(int a_id) { return m_attribs.erase(a_id) > 0; }

    bool HasAttribute(int a_id) const { return m_attribs.contains(a_id); }
    /// The empty attribute when there is none.
    Attribute GetAttribute(int a_id) const;
    float GetAttributeValue(int a_id) const { return GetAttribute(a_id).currentValue; }

    bool ApplyAttributeModifier(AttributeModifier a_mf);

private:
    std::map<int, Attribute> m_attribs;
};

}  // namespace Orlix
