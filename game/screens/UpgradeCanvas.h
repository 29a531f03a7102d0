#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Task.h"
#include "toolkit/data/BigNum.h"

class Animator;
class Button;
class Camera;
class Image;
class Label;

namespace Nerin {

class Star;

/// The popup that opens on a tapped star and sells its next level: for money when the wallet covers it, and otherwise
/// for an ad. Any press on the map closes it, as does a zoom. Its own object stays active; only the scalable part is
/// hidden.
class UpgradeCanvas : public Component {
public:
    Ref<SceneObject> m_scalableT;
    Ref<SceneObject> m_upgradeCircle;
    /// The star's character: its body, and what it gains at levels 1 and 2.
    Ref<Image> m_pomkinIcon, m_hatIcon, m_itemIcon;
    Ref<Label> m_levelText;
    Ref<Label> m_priceText, m_adPriceText;
    Ref<::Button> m_upSoftButton, m_upAdButton;
    Ref<Animator> m_faceAnimator;
    Vec3 m_minScale{0.001125f};

    /// Starts listening to the map.
    void BeginPlay();
    /// The pay button.
    SceneObject& Button() const;
    void Close();

private:
    void OnCreate() override;
    void OnDisable() override;

    void OnStarClicked(Star& a_star);
    void OnDragStarted() { Close(); }
    void OnZoom();
    void TryScaleUp(const Star& a_star);
    void InitForStar(Star& a_star);
    void UpdateBallVisual(const Star& a_star);
    Routine UpdateUpButtonPriceRoutine();
    void UpdateCanvas();

    void OnUpgradeClick();
    void OpenAds();
    void OnFinishAds(bool a_bSuccess);
    void Upgrade(const Orlix::BigNum& a_price);
    void UpgradeAnimation();

    Orlix::BigNum m_upPrice;
    Ref<Star> m_star;
    Ref<Camera> m_cam;
    Routine m_refreshRoutine;
};

}  // namespace Nerin
