/*
 * Sells one zone for keys. Init fixes the zone and its price and subscribes to the inventory; from
 * then on each change in keys runs CheckItem, which recolours the button. The purchase goes
 * through GameController::BuyZone.
 */
#include "game/skymap/UnlockZoneCanvas.h"

#include "game/flow/Configs.h"
#include "game/flow/GameController.h"
#include "game/flow/GameInstance.h"
#include "game/screens/GameUI.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"

namespace Nerin {

void UnlockZoneCanvas::OnCreate() {
    m_upButton->e_onClick.Add(this, &UnlockZoneCanvas::OnUnlockClick);
}

void UnlockZoneCanvas::Init(int a_zoneIndex) {
    m_index = a_zoneIndex;
    m_price = Configs::CurrentMap().GetZoneUnlockPrice(a_zoneIndex);
    m_priceText->SetText(std::to_string(m_price));
    GameController::I().Inventory.e_onItemChange.Add(this, &UnlockZoneCanvas::InventoryOne_onItemChange);
}

bool UnlockZoneCanvas::CheckItem() {
    const bool bAffordable =
        GameController::I().Inventory.Has(Constants::Inventory::TYPE_RESOURCE, Constants::Inventory::UID_KEY, m_price);
    // Asked each time the keys suffice, not just the first time.
    if (bAffordable)
        GameController::I().TryShowTutorForStep(TUTOR_STEP::NEW_ZONE, Object());
    // Only the colour changes and the button stays clickable: with 2 keys and a price of 3 it
    // takes m_colors[1], and a click brings up the message about missing keys.
    m_upButton->Object().Require<Image>().m_color = m_colors[bAffordable ? 0 : 1];
    return bAffordable;
}

void UnlockZoneCanvas::InventoryOne_onItemChange(const Orlix::Item& a_item, int /*a_delta*/, bool /*a_bNewItem*/) {
    if (a_item.id == Constants::Inventory::UID_KEY)
        CheckItem();
}

void UnlockZoneCanvas::OnUnlockClick() {
    GameController& controller = GameController::I();
    if (controller.gameUI->IsSpacePanelOpen)
        return;

    // Only hides the tag; SkyMap::DeleteZoneFromList is what drops it from the map's list.
    if (controller.BuyZone(m_index, m_price))
        Object().SetActive(false);
    else
        GameInstance::ShowInfoPanel(Constants::SIDS::NOT_ENOUGH_KEYS);
}

void UnlockZoneCanvas::SwitchVisibility(SceneObject& a_object, bool a_bVisible) {
    a_object.SetActive(a_bVisible);
}

}  // namespace Nerin
