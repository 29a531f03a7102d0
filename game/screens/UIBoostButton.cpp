/*
 * Sells one boost and keeps its button in step with the wallet. Init finds the boost in the
 * inventory, fills in the price and starts a loop that checks affordability twice a second. A
 * click leads to a purchase with money or to a rewarded ad, and both end in Buy, which applies the
 * boost and refreshes the texts.
 */
#include "game/screens/UIBoostButton.h"

#include "game/flow/Configs.h"
#include "game/flow/Constants.h"
#include "game/flow/GameInstance.h"
#include "game/flow/NerinExtra.h"
#include "game/screens/VibroController.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"

namespace Nerin {
namespace {

constexpr double kRefreshSeconds = 0.5;

}  // namespace

void UIBoostButton::OnCreate() {
    m_button->e_onClick.Add(this, &UIBoostButton::OnClick);
}

void UIBoostButton::Init() {
    m_boostItem = GameController::I().Inventory.Get(Constants::Inventory::TYPE_BOOST, EnumName(m_type));
    if (!m_boostItem) {
        Log::Error("The map's inventory has no {} boost", EnumName(m_type));
        // Returning here also keeps the refresh loop from starting, so nothing reads the missing
        // item.
        Object().SetActive(false);
        return;
    }
    SetTextValueToButton();
    UpdateBoostButtonRoutine();
}

Task UIBoostButton::UpdateBoostButtonRoutine() {
    // The loop does not resume when the object is switched on again; that takes another Init.
    while (Object().IsActiveSelf()) {
        UpdateButton();
        co_await Seconds(kRefreshSeconds);
    }
}

void UIBoostButton::SetTextValueToButton() {
    // Price and percentage both follow from the level, so they must be read again after each
    // purchase.
    m_price = Configs::GetBoostPrice(m_boostItem->amount);
    m_amount->SetText(NerinExtra::GetBigNumWithPrefix(m_price.amount.ToString()));
    m_percent->SetText(fmt::format("{}%", Configs::GetPercent(m_boostItem->amount)));
}

void UIBoostButton::UpdateButton() {
    const bool bAffordable = IsAffordable();
    m_adImage->Object().SetActive(!bAffordable);
    m_priceCrossImage->Object().SetActive(!bAffordable);
    m_frameImage->m_color = m_colors[bAffordable ? 0 : 1];
}

bool UIBoostButton::IsAffordable() const {
    return m_price.amount <= GameController::GetSoft();
}

void UIBoostButton::OnClick() {
    VibroController::Vibrate();
    // An unaffordable price leads to the ad, so the info panel appears only when the first check
    // passes and the second fails.
    if (!IsAffordable())
        OnAdClick();
    else if (!GameController::HasBigNum(m_price))
        GameInstance::ShowInfoPanel(Constants::SIDS::NO_SOFT);
    else
        Buy(/*a_bByAd=*/false);
}

void UIBoostButton::OnAdClick() {
    GameInstance::ShowRewardedWithSubstitution(Object(), Bind(this, &UIBoostButton::OnFinishAds),
                                               Constants::Ads::BOOST_TYPE + std::string(EnumName(m_type)));
}

void UIBoostButton::OnFinishAds(bool a_success) {
    if (a_success)
        Buy(/*a_bByAd=*/true);
}

void UIBoostButton::Buy(bool a_bByAd) {
    GameController::I().UseBoost(m_type, m_price, a_bByAd);
    SetTextValueToButton();
    UpdateButton();
    NerinExtra::DoDefaultPunchScale(m_percent->Object());
}

}  // namespace Nerin
