/*
 * Runs a star's income as a loop of carts. A tick takes the cart at the front of the queue and
 * launches it along a random link; the cart's callback puts it at the back again and pays the
 * amount that m_earning holds at that moment. BeginPlay sets the queue, the star and both
 * coefficients before it starts the ticking, because the first tick needs them at once.
 */
#include "game/skymap/Production.h"

#include <algorithm>
#include <cmath>

#include "game/flow/Configs.h"
#include "game/flow/GameController.h"
#include "game/flow/NerinExtra.h"
#include "game/skymap/Cart.h"
#include "game/skymap/Star.h"
#include "platform/Random.h"
#include "toolkit/core/ExtensionMethods.h"
#include "toolkit/data/TheObjectPool.h"

namespace Nerin {
namespace {

/// How far one interval may stray from the mean, as a share of it.
constexpr float kTickSpread = 0.9f;

constexpr float kSecondsBetweenCarts = 1.5f;
constexpr int kCarts = 3;

}  // namespace

void TickingProd::ToggleTickCoroutine(bool a_on) {
    if (!a_on)
        m_ticking.Stop();
    else if (!m_ticking.IsRunning())
        m_ticking = TickRoutine();
}

Task TickingProd::TickRoutine() {
    for (;;) {
        DoOnTick();
        const float spread = DeltaSecondsTick * kTickSpread;
        // With a mean of 1.5 s the spread is 1.35 s, so a wait lies between 0.15 and 2.85 s, cut
        // to whole milliseconds.
        const float milliseconds = std::trunc((DeltaSecondsTick + Random::Float(-spread, spread)) * 1000);
        co_await Seconds(milliseconds / 1000.0);
    }
}

void Production::BeginPlay(Star& a_star) {
    while (m_queue.size() < kCarts) {
        const Ref<SceneObject> object = Orlix::TheObjectPool::Get(Constants::Sky::Cart, false);
        Cart& cart = object->Require<Cart>();
        cart.SetCallback(Bind(this, &Production::Enqueue));
        object->SetActive(false);
        m_queue.emplace_back(cart);
    }

    m_star = a_star;
    m_incomeCoeff = GameController::I().BoostCoeffs().x;
    m_speedCoeff = GameController::I().BoostCoeffs().y;
    UpdateEarningAmount();

    DeltaSecondsTick = kSecondsBetweenCarts;
    ToggleTickCoroutine(true);
}

void Production::UpdateEarningAmount() {
    const size_t links = std::min(m_star->Connections().size(), kPayingLinks);
    // Both coefficients are percentages, hence the division by 100 * 100. A configured earning of
    // 10 with 2 links, at 200 and 100, gives 10 * 2 * 200 * 100 / 10000 = 40.
    m_earning = Soft(Configs::GetEarningForStar(*m_star) * links * m_incomeCoeff * m_speedCoeff / (100 * 100));
}

void Production::OnBoostUpdate(int a_incomeCoeff) {
    m_incomeCoeff = a_incomeCoeff;
    UpdateEarningAmount();
}

void Production::OnSpeedBoostUpdate(int a_boostSpeedCoeff) {
    m_speedCoeff = a_boostSpeedCoeff;
    UpdateEarningAmount();
}

void Production::DoOnTick() {
    // With every cart on its way this tick launches nothing, and the loop tries again after the
    // next wait.
    if (m_queue.empty())
        return;

    const Ref<Cart> cart = m_queue.front();
    m_queue.pop_front();
    if (cart)
        cart->Launch(Orlix::Random(m_star->Connections()));
}

void Production::Enqueue(Cart& a_cart) {
    m_queue.emplace_back(a_cart);
    GameController::I().AddEarnings(m_earning);
}

}  // namespace Nerin
