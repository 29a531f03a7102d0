/*
 * Offers one country for sale and keeps its price and buttons in step with the wallet. Show sets
 * the price, picks the paid or the ad view and starts a tick that switches views when
 * affordability changes. Either route ends in GameController::UnlockSector, and success hides the
 * tag. When another country is unlocked, the price is read again.
 */
#include "game/skymap/UnlockSectorCanvas.h"

#include "game/flow/Configs.h"
#include "game/flow/GameController.h"
#include "game/flow/GameInstance.h"
#include "game/flow/NerinExtra.h"
#include "game/screens/GameUI.h"
#include "game/skymap/Sector.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "toolkit/ui/UIButtonAnimation.h"

namespace Nerin {

void UnlockSectorCanvas::OnCreate() {
    m_button->e_onClick.Add(this, &UnlockSectorCanvas::OnClick);
    m_adsButton->e_onClick.Add(this, &UnlockSectorCanvas::OnAdsClick);
}

void UnlockSectorCanvas::Show(Sector& a_sector) {
    m_sector = a_sector;
    SetPriceTag();
    Object().SetActive(true);
    // Needs the price that SetPriceTag has just stored.
    SwitchView(GameController::HasBigNum(m_price));
    NerinExtra::DoDefaultPunchScale(m_button->Object());

    // Show runs again whenever the map refreshes its offers, but the handler must be added only
    // once. Hide does not remove it.
    if (!m_initialized) {
        GameController::I().EventOnSectorUnlocked.Add(this, &UnlockSectorCanvas::EventOnSectorUnlocked);
        m_initialized = true;
    }
    if (!bTickCoroutineIsRunning)
        ToggleTickCoroutine(true);
}

void UnlockSectorCanvas::Hide() {
    ToggleTickCoroutine(false);
    Object().SetActive(false);
}

void UnlockSectorCanvas::SetPriceTag() {
    // The price depends on how many countries are owned, not on which one is for sale.
    m_price = Configs::GetUnLockSectorPrice(std::ssize(GameController::I().SkySave().userSectors));
    m_priceText->SetText(NerinExtra::GetBigNumWithPrefix(m_price.amount.ToString()));
}

void UnlockSectorCanvas::SwitchView(bool a_bCanPay) {
    m_canPayIsShown = a_bCanPay;
    m_button->SetEnabled(a_bCanPay);
    m_button->Object().Require<Image>().SetEnabled(a_bCanPay);
    m_buttonAnimation->SetEnabled(a_bCanPay);
    m_cross->SetActive(!a_bCanPay);
    m_adsPart->SetActive(!a_bCanPay);
}

void UnlockSectorCanvas::TickRoutine() {
    // Compares with the view on display, so the objects are touched only when the answer flips.
    if (const bool bCanPay = GameController::HasBigNum(m_price); bCanPay != m_canPayIsShown)
        SwitchView(bCanPay);
}

void UnlockSectorCanvas::EventOnSectorUnlocked(Sector& a_sector) {
    // This tag's own country is no longer for sale. For the others the next tick checks the wallet
    // against the new price.
    if (m_sector != &a_sector)
        SetPriceTag();
}

void UnlockSectorCanvas::OnClick() {
    if (GameController::I().gameUI->IsSpacePanelOpen)
        return;

    if (GameController::UnlockSector(*m_sector, m_price, /*a_bByAd=*/false))
        Hide();
    else
        GameInstance::ShowInfoPanel(Constants::SIDS::NO_SOFT);
}

void UnlockSectorCanvas::OnAdsClick() {
    if (GameController::I().gameUI->IsSpacePanelOpen)
        return;

    GameInstance::ShowRewardedWithSubstitution(Object(), Bind(this, &UnlockSectorCanvas::OnFinishAds),
                                               Constants::Ads::UNLOCK_SECTOR);
}

void UnlockSectorCanvas::OnFinishAds(bool a_bSuccess) {
    // The ad stands in for the payment, so the price is zero. An ad that did not succeed leaves
    // the tag up for another try.
    if (a_bSuccess && GameController::UnlockSector(*m_sector, Soft(0), /*a_bByAd=*/true))
        Hide();
}

}  // namespace Nerin
