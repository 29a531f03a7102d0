#pragma once

#include <array>

#include "platform/Component.h"
#include "platform/Math.h"

class Button;
class Label;

namespace Orlix {
struct Item;
}

namespace Nerin {

/// The price tag of a zone that is not bought. It sells the zone for keys.
class UnlockZoneCanvas : public Component {
public:
    /// The button's colour when the player has enough keys (0), and when not (1).
    std::array<Color, 2> m_colors;
    /// Its object carries its image too.
    Ref<Button> m_upButton;
    Ref<Label> m_priceText;

    void Init(int a_zoneIndex);
    int Index() const { return m_index; }
    /// Shows, and answers, whether the player has enough keys.
    bool CheckItem();

    static void SwitchVisibility(SceneObject& a_object, bool a_bVisible);

private:
    void OnCreate() override;

    void InventoryOne_onItemChange(const Orlix::Item& a_item, int a_delta, bool a_bNewItem);
    void OnUnlockClick();

    int m_index = 0;
    int m_price = 0;
};

}  // namespace Nerin
