#pragma once

#include "toolkit/data/BigNum.h"
#include "toolkit/ui/PopupPanel.h"

class Label;

namespace Nerin {

/// Tells a returning player what the stars earned meanwhile. Closing it pays that, a finished ad pays a multiple of it,
/// and a failed ad pays nothing. Whichever comes first settles the absence for good.
class UIOflineIncomePanel : public Orlix::PopupPanel {
public:
    Ref<Label> m_oflineIncomeDiscriprionText;
    Ref<Label> m_oflineIncomeText;
    /// The ad button's label.
    Ref<Label> m_coefficientOfScaleText;
    Ref<Button> m_AdButton;
    int m_coefficientOfScale = 3;

    /// a_seconds is the part of the absence that is paid for.
    void SetStartValue(const Orlix::BigNum& a_bigNum, double a_seconds);
    void Close() override;

private:
    void OnCreate() override;
    void OnAdClick();
    void OnFinishAds(bool a_success);
    void Settle(int a_times);

    Orlix::BigNum m_oflineIncome;
    bool m_bSettled = false;
};

}  // namespace Nerin
