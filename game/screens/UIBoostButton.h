#pragma once

#include <array>
#include <memory>

#include "game/flow/GameController.h"

class Button;
class Image;
class Label;

namespace Nerin {

/// Buys the next level of one of the map's boosts: for money when the wallet covers it, and otherwise for an ad.
class UIBoostButton : public Component {
public:
    /// The price of the next level, and the strength of the present one.
    Ref<Label> m_amount;
    Ref<Label> m_percent;
    Ref<Image> m_adImage;
    Ref<Image> m_frameImage;
    Ref<Image> m_priceCrossImage;
    /// The frame's tint when the price is affordable (0), and when it is not (1).
    std::array<Color, 2> m_colors;
    Ref<Button> m_button;
    BOOST m_type = BOOST::SPEED;

    /// Keeps the button up to date from now on, until its own object is switched off.
    void Init();

private:
    void OnCreate() override;

    Task UpdateBoostButtonRoutine();
    void SetTextValueToButton();
    void UpdateButton();
    bool IsAffordable() const;

    void OnClick();
    void OnAdClick();
    void OnFinishAds(bool a_success);
    void Buy(bool a_bByAd);

    Orlix::BigNum m_price;
    /// The inventory's own entry, whose amount is the level.
    std::shared_ptr<const Orlix::Item> m_boostItem;
};

}  // namespace Nerin
