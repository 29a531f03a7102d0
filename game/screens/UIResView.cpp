/*
 * Shows an item's amount, read once at the start and then taken from the inventory's change event.
 */
#include "game/screens/UIResView.h"

#include "game/flow/Constants.h"
#include "game/flow/GameController.h"
#include "platform/Image.h"
#include "platform/Label.h"

namespace Nerin {

void UIResView::BeginPlay() {
    Orlix::ItemStore& inventory = GameController::I().Inventory;
    const auto item = inventory.Get(Constants::Inventory::TYPE_RESOURCE, m_UID);
    // An item that the inventory does not hold counts as 0.
    UpdateText(item ? item->amount : 0);
    inventory.e_onItemChange.Add(this, &UIResView::InventoryOne_onItemChange);
}

void UIResView::UpdateText(int a_currentAmount) {
    m_resText->SetText(std::to_string(a_currentAmount));
}

SceneObject& UIResView::ImageT() const {
    return m_icon->Object();
}

void UIResView::InventoryOne_onItemChange(const Orlix::Item& a_current, int /*a_delta*/, bool /*a_bIsNew*/) {
    // The event is not bound to one item, so the id decides.
    if (a_current.id == m_UID)
        UpdateText(a_current.amount);
}

}  // namespace Nerin
