#pragma once

#include <string>

#include "platform/Component.h"

class Image;
class Label;

namespace Orlix {
struct Item;
}

namespace Nerin {

/// Shows how many of one resource the map's inventory holds.
class UIResView : public Component {
public:
    /// The item's id.
    std::string m_UID;
    Ref<Image> m_icon;
    Ref<Label> m_resText;

    void BeginPlay();
    void UpdateText(int a_currentAmount);
    /// The icon's object, on which a flying reward lands.
    SceneObject& ImageT() const;

private:
    void InventoryOne_onItemChange(const Orlix::Item& a_current, int a_delta, bool a_bIsNew);
};

}  // namespace Nerin
