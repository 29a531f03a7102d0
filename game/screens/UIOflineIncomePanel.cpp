/*
 * Offers the income of an absence and pays it at most once. SetStartValue stores the amount and
 * writes the texts; after that, closing the popup and the end of an ad both lead to Settle, which
 * multiplies the amount, pays it and closes the popup.
 */
#include "game/screens/UIOflineIncomePanel.h"

#include "game/flow/Constants.h"
#include "game/flow/GameController.h"
#include "game/flow/GameInstance.h"
#include "game/flow/NerinExtra.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "toolkit/core/TimerFormat.h"
#include "toolkit/data/Audio.h"
#include "toolkit/data/Locale.h"

namespace Nerin {

using Orlix::Locale;

void UIOflineIncomePanel::OnCreate() {
    // SetStartValue must come after this, or its amount is lost.
    m_oflineIncome = Soft(0);
    m_AdButton->e_onClick.Add(this, &UIOflineIncomePanel::OnAdClick);
    Background->Object().Require<Button>().e_onClick.Add(this, &UIOflineIncomePanel::Close);
}

void UIOflineIncomePanel::SetStartValue(const Orlix::BigNum& a_bigNum, double a_seconds) {
    m_oflineIncome = a_bigNum;
    m_oflineIncomeDiscriprionText->SetText(Locale::GetText("SID_OFLINE_DESCRIPTION_0") + "\n" +
                                           Orlix::TimerFormat::ShortTime_ZeroesFree(a_seconds) + " [MAX 2H]\n\n" +
                                           Locale::GetText("SID_OFLINE_DESCRIPTION_2") + ":");
    m_oflineIncomeText->SetText(NerinExtra::GetBigNumWithPrefix(a_bigNum.amount.ToString()));
    m_coefficientOfScaleText->SetText(Locale::GetText("SID_GET_X3") + " x" + std::to_string(m_coefficientOfScale));
}

void UIOflineIncomePanel::Close() {
    // It cannot close while it is still opening, so a tap then must not use up the offer.
    if (!IsShowing())
        Settle(1);
}

void UIOflineIncomePanel::OnAdClick() {
    GameInstance::ShowRewardedWithSubstitution(Object(), Bind(this, &UIOflineIncomePanel::OnFinishAds),
                                               Constants::Ads::OFFLINE_INCOME);
}

void UIOflineIncomePanel::OnFinishAds(bool a_success) {
    Settle(a_success ? m_coefficientOfScale : 0);
}

void UIOflineIncomePanel::Settle(int a_times) {
    // The exchange returns the old flag, so the first call goes on and later ones stop here, such
    // as an ad that ends after the popup was closed.
    if (std::exchange(m_bSettled, true))
        return;

    m_oflineIncome.amount *= a_times;
    // After a failed ad the factor is 0: nothing is added and no sound is played, but the popup
    // still closes.
    if (m_oflineIncome.amount > 0) {
        GameController::I().AddEarnings(m_oflineIncome);
        Orlix::Audio::PlaySound(Constants::Sounds::COLLECT);
    }
    // The base class's Close is named because this class's own would at best come back to Settle
    // and stop at the flag, leaving the popup open.
    PopupPanel::Close();
}

}  // namespace Nerin
