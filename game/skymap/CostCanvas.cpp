/*
 * Prices a planned chain and keeps the verdict on it current. ShowCost totals the missing links
 * and either hides the tag or shows it over the last star. While the tag is up, a ticking
 * coroutine renews the verdict, and CanBuyAll hands out the latest one. The total outlives a plain
 * hide, which lets ShowCanvas bring the tag back.
 */
#include "game/skymap/CostCanvas.h"

#include "game/flow/GameController.h"
#include "game/flow/NerinExtra.h"
#include "game/screens/VibroController.h"
#include "game/skymap/Pathfinder.h"
#include "game/skymap/Star.h"
#include "platform/Camera.h"
#include "platform/Label.h"
#include "platform/Tween.h"

namespace Nerin {
namespace {

constexpr float kPopSeconds = 0.25f;
/// The tag has this scale at this camera size, and keeps its size on screen at any other.
constexpr float kReferenceScale = 0.003f;
constexpr float kReferenceCameraSize = 1.3f;

}  // namespace

void CostCanvas::BeginPlay() {
    m_cam = Camera::Main();
}

void CostCanvas::ShowCost(const std::vector<Ref<Star>>& a_chain) {
    m_totalCost = Soft(0);
    // Links that already exist cost nothing. A chain of fewer than two stars skips the loop, so
    // its total stays 0 and the tag is hidden.
    for (size_t i = 0; i + 1 < a_chain.size(); ++i) {
        if (!a_chain[i]->HasConnection(*a_chain[i + 1]))
            m_totalCost.amount += GameController::GetConnectionCost(*a_chain[i], *a_chain[i + 1]).amount;
    }
    if (m_totalCost.amount <= 0) {
        ClearCostCanvas(false);
        return;
    }

    m_lastStar = a_chain.back();
    if (bTickCoroutineIsRunning) {
        UpdateCost();
    } else {
        VibroController::Vibrate();
        ShowPanel();
    }
}

void CostCanvas::ShowCanvas(const Star& a_star) {
    if (m_totalCost.amount > 0 && m_lastStar == &a_star)
        ShowPanel();
}

void CostCanvas::ShowPanel() {
    // The coroutine has to be started before UpdateCost, since the verdict is false whenever it is
    // not running.
    if (!bTickCoroutineIsRunning)
        ToggleTickCoroutine(true);
    UpdateCost();
    TryScaleUp();
}

void CostCanvas::UpdateCost() {
    m_costLabel->SetText(NerinExtra::GetBigNumWithPrefix(m_totalCost.amount.ToString()));
    Object().SetPosition(m_lastStar->Position());
    UpdateCanBeBought();
}

void CostCanvas::TryScaleUp() {
    if (!m_scalableT->IsActiveSelf()) {
        m_scalableT->SetActive(true);
        TweenScale(m_scalableT, 1, kPopSeconds);
    }
    // At camera size 2.6, twice the reference, the tag gets scale 0.006.
    if (m_cam)
        Object().SetLocalScale(m_cam->Size() / kReferenceCameraSize * kReferenceScale);
}

void CostCanvas::UpdateCanBeBought() {
    m_hasMoneyToBuyAll =
        bTickCoroutineIsRunning && GameController::HasBigNum(m_totalCost) && m_pathfinder->CanConnectAll();
    m_canCantBuyObjects[0]->SetActive(!m_hasMoneyToBuyAll);
    m_canCantBuyObjects[1]->SetActive(m_hasMoneyToBuyAll);
}

bool CostCanvas::CanBuyAll() const {
    return m_hasMoneyToBuyAll && Object().IsActiveSelf();
}

void CostCanvas::ClearCostCanvas(bool a_bForce) {
    // A pop still under way would otherwise go on scaling the hidden part. The scale of 0 gives
    // the next pop its starting point.
    KillTweens(m_scalableT);
    m_scalableT->SetActive(false);
    m_scalableT->SetLocalScale(0);
    m_hasMoneyToBuyAll = false;
    ToggleTickCoroutine(false);
    if (a_bForce)
        m_totalCost.amount = 0;
}

}  // namespace Nerin
