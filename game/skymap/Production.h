#pragma once

#include <cstddef>
#include <deque>

#include "platform/Component.h"
#include "platform/Task.h"
#include "toolkit/data/BigNum.h"

namespace Nerin {

class Cart;
class Star;

/// Ticks at once, and then at uneven intervals of game time, so that many of them never fall into step.
class TickingProd : public Component {
public:
    /// The mean interval.
    float DeltaSecondsTick = 0;

    void ToggleTickCoroutine(bool a_on);

protected:
    virtual void DoOnTick() {}

private:
    Task TickRoutine();

    Task m_ticking;
};

/// The income of a star that has a link. It sends its three carts along random links, and each pays as it arrives.
class Production : public TickingProd {
public:
    /// Further links earn no more.
    static constexpr size_t kPayingLinks = 3;

    void BeginPlay(Star& a_star);

    /// To be called whenever the star's level or links have changed.
    void UpdateEarningAmount();
    void UpgradeProduction() { UpdateEarningAmount(); }
    void UpdateOnConnectionIncrease() { UpdateEarningAmount(); }
    // Both percentages scale what a cart pays. Neither makes the carts faster.
    void OnBoostUpdate(int a_incomeCoeff);
    void OnSpeedBoostUpdate(int a_boostSpeedCoeff);

    /// One delivery for each second.
    BigInt GetMoneyByTime(int a_deltaTime) const { return m_earning.amount * a_deltaTime; }

private:
    void DoOnTick() override;
    void Enqueue(Cart& a_cart);

    std::deque<Ref<Cart>> m_queue;
    Orlix::BigNum m_earning;
    Ref<Star> m_star;
    int m_speedCoeff = 100;
    int m_incomeCoeff = 100;
};

}  // namespace Nerin
