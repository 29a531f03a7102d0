#pragma once

#include <vector>

#include "platform/DateTime.h"
#include "platform/Tween.h"
#include "toolkit/core/WithTickingCoroutine.h"

class Button;
class Label;

namespace Orlix {
class UIShowHideElement;
}

namespace Nerin {

/// Offers k times the income, for k minutes, for an ad, and counts that time down. While nobody takes the offer it
/// steps through the configured multipliers. With none configured it stays hidden.
class UIBoostIncomeButton : public Orlix::WithTickingCoroutine {
public:
    Ref<Button> m_mainButton;
    /// Must not deactivate this object, whose routines would end with it.
    Ref<Orlix::UIShowHideElement> m_hideElement;
    /// Shown while a multiplier runs, and while none does.
    Ref<SceneObject> m_timerGameObject;
    Ref<SceneObject> m_offerParent;
    Ref<Label> m_descriptionText;
    Ref<Label> m_coeffText;
    Ref<Label> m_timerText;
    /// Seconds before the first offer slides in.
    float m_showDelay = 10;

    /// Starts the button, once in a scene. The default date means that no multiplier is running.
    void Restore(int a_adsCoeff, DateTime a_timeToFinishBoost);

private:
    void OnCreate() override;

    Task BeginPlay(bool a_withDelay);
    void Show();
    void Hide();

    // The offer
    Routine UpdateCoeffTimer();
    void OnCoeffUpdate();
    void ScheduleCoeffUpdate();
    void SetOffer(int a_index);
    int Coeff() const { return m_allCoeffs.at(m_tempCoeffIndex); }
    void PlayCoeffAnimation();
    void OnButtonClick();
    void OnFinishAds(bool a_success);

    // The countdown
    bool IsMultiplierRunning() const;
    void ShowTimer(bool a_bRunning);
    void EnableTimerUI();
    void TickRoutine() override;
    void OnTimerOff();

    DateTime m_timeToUpdateCoeff;
    std::vector<int> m_allCoeffs;
    Sequence m_coeffSequence;
    float m_secondsLeft = 0;
    int m_tempCoeffIndex = 0;
};

}  // namespace Nerin
