#pragma once

#include "toolkit/core/WithTickingCoroutine.h"
#include "toolkit/data/BigNum.h"

class Button;
class Label;

namespace Orlix {
class UIButtonAnimation;
}

namespace Nerin {

class Sector;

/// The price tag of a country on offer. It sells the country for money when the wallet covers it, and otherwise for an
/// ad.
class UnlockSectorCanvas : public Orlix::WithTickingCoroutine {
public:
    /// Its object carries its image too.
    Ref<Button> m_button;
    Ref<Button> m_adsButton;
    Ref<Label> m_priceText;
    /// These two are shown while the player cannot pay.
    Ref<SceneObject> m_adsPart;
    Ref<SceneObject> m_cross;
    Ref<Orlix::UIButtonAnimation> m_buttonAnimation;

    void Show(Sector& a_sector);
    void Hide();

private:
    void OnCreate() override;
    void TickRoutine() override;

    void SetPriceTag();
    void SwitchView(bool a_bCanPay);
    void EventOnSectorUnlocked(Sector& a_sector);
    void OnClick();
    void OnAdsClick();
    void OnFinishAds(bool a_bSuccess);

    Orlix::BigNum m_price;
    Ref<Sector> m_sector;
    bool m_initialized = false;
    bool m_canPayIsShown = false;
};

}  // namespace Nerin
