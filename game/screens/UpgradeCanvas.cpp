/*
 * Runs the popup that upgrades a star. A click on a star fills the popup and opens it over that
 * star; from then on a routine keeps checking whether the player can pay, and shows either the
 * paying button or the ad button. Both lead to Upgrade, which passes the star and the price to the
 * game controller and then fills the popup again for the new level. These steps share m_star and
 * m_upPrice, which InitForStar sets together.
 */
#include "game/screens/UpgradeCanvas.h"

#include "game/flow/Configs.h"
#include "game/flow/Constants.h"
#include "game/flow/GameController.h"
#include "game/flow/GameInstance.h"
#include "game/flow/NerinExtra.h"
#include "game/screens/GameUI.h"
#include "game/skymap/CameraController.h"
#include "game/skymap/InputControl.h"
#include "game/skymap/Star.h"
#include "game/skymap/StarVisual.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "platform/Tween.h"
#include "toolkit/core/Strings.h"

namespace Nerin {
namespace {

constexpr float kOpenSeconds = 0.25f;
constexpr double kRefreshSeconds = 0.5;
/// Makes the screen 1600 of the popup's units high at any zoom.
constexpr float kScalePerCameraSize = 0.00125f;

bool IsAtMaxLevel(const Star& a_star) {
    return a_star.Lvl() >= StarData::kMaxLevel;
}

}  // namespace

void UpgradeCanvas::OnCreate() {
    m_upSoftButton->e_onClick.Add(this, &UpgradeCanvas::OnUpgradeClick);
    m_upAdButton->e_onClick.Add(this, &UpgradeCanvas::OpenAds);
}

void UpgradeCanvas::BeginPlay() {
    InputControl& input = *GameController::I().inputControl;
    input.onStarClickedEvent.Add(this, &UpgradeCanvas::OnStarClicked);
    input.onMouseGoesDownEvent.Add(this, &UpgradeCanvas::OnDragStarted);
    CameraController::OnCameraZoomEvent->Add(this, &UpgradeCanvas::OnZoom);
    m_cam = Camera::Main();
}

void UpgradeCanvas::OnDisable() {
    // The zoom event is reached without the game controller, so it is released before the check
    // that the controller still exists.
    CameraController::OnCameraZoomEvent->RemoveAll(*this);
    if (!GameController::Exist())
        return;
    if (const Ref<InputControl> input = GameController::I().inputControl) {
        input->onStarClickedEvent.RemoveAll(*this);
        input->onMouseGoesDownEvent.RemoveAll(*this);
    }
}

SceneObject& UpgradeCanvas::Button() const {
    return m_upSoftButton->Object();
}

void UpgradeCanvas::OnStarClicked(Star& a_star) {
    if (GameController::I().gameUI->IsSpacePanelOpen || !a_star.production)
        return;

    m_upgradeCircle->SetLocalScale(0);
    TweenScale(m_upgradeCircle, 1, kOpenSeconds);
    UpdateBallVisual(a_star);
    InitForStar(a_star);
    TryScaleUp(a_star);
}

void UpgradeCanvas::OnZoom() {
    // Its size suits the zoom at which it opened, and the wheel zooms without the press that would have closed it.
    if (m_scalableT->IsActiveSelf())
        Close();
}

void UpgradeCanvas::Close() {
    m_scalableT->SetActive(false);
    KillTweens(m_scalableT);
    // Left at 0 so that TryScaleUp, which sets no starting scale, grows it from nothing next time.
    m_scalableT->SetLocalScale(0);
    GameController::I().OnUpgradeClosed();
}

void UpgradeCanvas::TryScaleUp(const Star& a_star) {
    Object().SetPosition(a_star.Position());
    m_scalableT->SetActive(true);
    KillTweens(m_scalableT);
    TweenScale(m_scalableT, 1, kOpenSeconds);

    // A camera size of 8 gives a scale of 0.01. m_minScale is the floor on each axis, so a close
    // zoom does not shrink the popup below it.
    if (m_cam)
        Object().SetLocalScale(glm::max(Vec3(m_cam->Size() * kScalePerCameraSize), m_minScale));
    GameController::I().OnUpgradeCanvasShown(*this);
}

void UpgradeCanvas::InitForStar(Star& a_star) {
    m_star = a_star;
    m_upPrice = Soft(Configs::I().upgradeConfig.GetUpgradePrice(a_star));

    const std::string price = NerinExtra::GetBigNumWithPrefix(m_upPrice.amount.ToString());
    m_priceText->SetText(price);
    m_adPriceText->SetText(price);
    // Levels are counted from 0 but shown from 1, so level 0 reads 1/3.
    m_levelText->SetText(IsAtMaxLevel(a_star) ? "MAX" : Orlix::FormatText("{0}/3", a_star.Lvl() + 1));

    UpdateCanvas();
    // The routine reads m_star and m_upPrice afresh on each turn, so one serves whichever star is
    // shown; starting another would only repeat the work.
    if (!m_refreshRoutine.IsRunning())
        m_refreshRoutine = UpdateUpButtonPriceRoutine();
}

void UpgradeCanvas::UpdateBallVisual(const Star& a_star) {
    const std::string& code = Configs::CurrentMap().GetSectorDataByChildIdx(a_star.SectorRecord().childIdx).countryCode;
    NerinExtra::RefreshSprite(*m_pomkinIcon, NerinExtra::BodyAddress(code));
    NerinExtra::RefreshSprite(*m_hatIcon, NerinExtra::HatAddress(code));
    NerinExtra::RefreshSprite(*m_itemIcon, NerinExtra::HandheldAddress(code));
    // Level 0 shows the bare body, level 1 adds the hat and level 2 the item.
    m_hatIcon->Object().SetActive(a_star.Lvl() > 0);
    m_itemIcon->Object().SetActive(a_star.Lvl() > 1);
    m_faceAnimator->SetController(a_star.visual->GetFaceAnimator());
}

Routine UpgradeCanvas::UpdateUpButtonPriceRoutine() {
    while (true) {
        co_await Seconds(kRefreshSeconds);
        UpdateCanvas();
    }
}

void UpgradeCanvas::UpdateCanvas() {
    const bool bForSale = !IsAtMaxLevel(*m_star);
    const bool bCanPay = GameController::HasBigNum(m_upPrice);
    // At most one of the two buttons shows, and neither at the maximum level.
    m_upSoftButton->Object().SetActive(bForSale && bCanPay);
    m_upAdButton->Object().SetActive(bForSale && !bCanPay);
}

void UpgradeCanvas::OnUpgradeClick() {
    // The button can lag behind the player's money until the next refresh, so the price is checked
    // again.
    if (GameController::HasBigNum(m_upPrice))
        Upgrade(m_upPrice);
}

void UpgradeCanvas::OpenAds() {
    GameInstance::ShowRewardedWithSubstitution(Object(), Bind(this, &UpgradeCanvas::OnFinishAds),
                                               Constants::Ads::UPGRADE_STAR_LEVEL);
}

void UpgradeCanvas::OnFinishAds(bool a_bSuccess) {
    // The ad takes the place of the price, so the upgrade costs 0.
    if (a_bSuccess)
        Upgrade(Soft(0));
}

void UpgradeCanvas::Upgrade(const Orlix::BigNum& a_price) {
    if (IsAtMaxLevel(*m_star))
        return;

    // From OnUpgradeClick, a_price refers to m_upPrice itself, which InitForStar replaces with the
    // next price, so the star must be upgraded first and a_price not read after that.
    GameController::I().UpgradeStar(*m_star, a_price);
    UpdateBallVisual(*m_star);
    InitForStar(*m_star);
    UpgradeAnimation();
}

void UpgradeCanvas::UpgradeAnimation() {
    SceneObject& body = m_pomkinIcon->Object();
    // Upgrades in quick succession could otherwise start a punch from a body that is still
    // swollen.
    KillTweens(body);
    body.SetLocalScale(1);
    TweenPunchScale(body, Vec3(0.5f), 0.5f, 1, 1).SetEase(EEase::IN_OUT_SINE);
    m_faceAnimator->SetTrigger(Constants::Animations::PK_CONNECT);
}

}  // namespace Nerin
