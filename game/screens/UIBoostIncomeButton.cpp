/*
 * Shows an income multiplier in one of two states, an offer or a countdown, and the active flag of
 * the timer object tells which. Restore starts the button and may go straight into a saved
 * countdown. While no multiplier runs, a routine moves the offer to the next configured value
 * whenever its time is up. A watched ad starts the countdown and hands the multiplier to the game
 * controller; the last tick clears it there and returns to the first offer.
 */
#include "game/screens/UIBoostIncomeButton.h"

#include <algorithm>

#include "game/flow/Configs.h"
#include "game/flow/Constants.h"
#include "game/flow/GameController.h"
#include "game/flow/GameInstance.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "toolkit/core/TimerFormat.h"
#include "toolkit/data/Locale.h"
#include "toolkit/ui/UIShowHideElement.h"

namespace Nerin {
namespace {

constexpr double kOfferCheckSeconds = 10;
/// How long the button stays away while its offer changes.
constexpr double kOfferSwapSeconds = 0.5;

}  // namespace

void UIBoostIncomeButton::OnCreate() {
    m_mainButton->e_onClick.Add(this, &UIBoostIncomeButton::OnButtonClick);
}

void UIBoostIncomeButton::Restore(int a_adsCoeff, DateTime a_timeToFinishBoost) {
    // With a saved date BeginPlay has no wait on its way, so the list is filled before the search
    // below.
    BeginPlay(/*a_withDelay=*/a_timeToFinishBoost == DateTime());

    // While BeginPlay is waiting out its delay the list is still empty, so nothing is found.
    const auto saved = std::ranges::find(m_allCoeffs, a_adsCoeff);
    if (saved == m_allCoeffs.end())
        return;

    // With multipliers 2, 3 and 5, a saved 3 gives index 1.
    SetOffer(static_cast<int>(saved - m_allCoeffs.begin()));
    // A finish time already past gives a negative number, and the first tick then ends the
    // multiplier.
    m_secondsLeft = static_cast<float>((a_timeToFinishBoost - DateTime::UtcNow()).TotalSeconds());
    EnableTimerUI();
}

Task UIBoostIncomeButton::BeginPlay(bool a_withDelay) {
    ShowTimer(false);
    if (a_withDelay)
        co_await Seconds(m_showDelay);

    const std::vector<int>* configured = Configs::GetBoostIncomeData();
    // Without multipliers the button is never shown, and the empty list makes OnButtonClick do
    // nothing.
    if (!configured || configured->empty())
        co_return;

    m_allCoeffs = *configured;
    ScheduleCoeffUpdate();
    UpdateCoeffTimer();
    SetOffer(0);
    Show();
}

void UIBoostIncomeButton::Show() {
    m_hideElement->Show(/*a_bFromHidden=*/true);
}

void UIBoostIncomeButton::Hide() {
    m_hideElement->Hide(/*a_bFromShown=*/true);
}

Routine UIBoostIncomeButton::UpdateCoeffTimer() {
    PlayCoeffAnimation();
    for (;;) {
        co_await Seconds(kOfferCheckSeconds);
        // A running multiplier holds back the change of offer but not the routine, which looks
        // again after ten seconds.
        if (IsMultiplierRunning() || DateTime::UtcNow() < m_timeToUpdateCoeff)
            continue;

        Hide();
        co_await Seconds(kOfferSwapSeconds);
        if (!IsMultiplierRunning())  // The offer may have been taken on its way out.
            OnCoeffUpdate();
        Show();
    }
}

void UIBoostIncomeButton::OnCoeffUpdate() {
    // The last multiplier stays: with three of them the index goes 0, 1, 2 and then remains 2.
    SetOffer(std::min(m_tempCoeffIndex + 1, static_cast<int>(m_allCoeffs.size()) - 1));
    ScheduleCoeffUpdate();
}

void UIBoostIncomeButton::ScheduleCoeffUpdate() {
    m_timeToUpdateCoeff = DateTime::UtcNow().AddMinutes(Configs::GetBoostChangeDelay());
}

void UIBoostIncomeButton::SetOffer(int a_index) {
    m_tempCoeffIndex = a_index;
    m_coeffText->SetText(fmt::format("x{}", Coeff()));
    m_descriptionText->SetText(Orlix::Locale::Format("SID_INCOME_X3", Coeff()));
}

void UIBoostIncomeButton::PlayCoeffAnimation() {
    // EnableTimerUI only pauses the pulse, so a living sequence is resumed instead of a second one
    // being built.
    if (m_coeffSequence.IsAlive()) {
        m_coeffSequence.Play();
        return;
    }
    m_coeffSequence = Sequence(*this).Append(
        TweenPunchScale(m_coeffText->Object(), Vec3(0.35f), 0.7f, /*a_vibrato=*/0, /*a_elasticity=*/0.5f));
    // The delay comes once, before the first pulse; from then on the text pulses without a rest.
    m_coeffSequence.SetDelay(1).SetLoops(Tween::kForever, ELoop::YOYO);
}

void UIBoostIncomeButton::OnButtonClick() {
    if (m_allCoeffs.empty())
        return;  // It has no offer yet, and is hidden only by standing beside the safe area.

    // The ad's name ends in the multiplier on offer, so 3 adds "3".
    GameInstance::ShowRewardedWithSubstitution(Object(), Bind(this, &UIBoostIncomeButton::OnFinishAds),
                                               Constants::Ads::AD_BOOST_INCOME + std::to_string(Coeff()));
}

void UIBoostIncomeButton::OnFinishAds(bool a_success) {
    if (!a_success)
        return;

    m_secondsLeft = Configs::GetAdsBoostSeconds(Coeff());
    EnableTimerUI();
    GameController::I().SetAdsBoost(Coeff(), m_secondsLeft);
}

bool UIBoostIncomeButton::IsMultiplierRunning() const {
    // No separate flag is kept, so ShowTimer is what changes the state, and the timer object must
    // not be toggled for looks alone.
    return m_timerGameObject->IsActive();
}

void UIBoostIncomeButton::ShowTimer(bool a_bRunning) {
    m_timerGameObject->SetActive(a_bRunning);
    m_offerParent->SetActive(!a_bRunning);
    m_mainButton->SetEnabled(!a_bRunning);
}

void UIBoostIncomeButton::EnableTimerUI() {
    ShowTimer(true);
    m_timerText->SetText(Orlix::TimerFormat::ShortTime(m_secondsLeft));  // The first tick is a frame away.
    ToggleTickCoroutine(true);
    m_coeffSequence.Pause();
}

void UIBoostIncomeButton::TickRoutine() {
    m_timerText->SetText(Orlix::TimerFormat::ShortTime(m_secondsLeft));
    m_secondsLeft -= 1;
    // Zero is still shown for a tick: from 2 the text reads 2, 1, 0, and the countdown ends as the
    // value reaches -1.
    if (m_secondsLeft < 0) {
        ToggleTickCoroutine(false);
        OnTimerOff();
    }
}

void UIBoostIncomeButton::OnTimerOff() {
    ShowTimer(false);
    // The controller is told here because the countdown that ends the multiplier runs in this
    // button.
    GameController::I().SetAdsBoost(0, 0);
    SetOffer(0);
    PlayCoeffAnimation();
}

}  // namespace Nerin
