#pragma once

#include <array>
#include <vector>

#include "toolkit/core/WithTickingCoroutine.h"
#include "toolkit/data/BigNum.h"

class Camera;
class Label;

namespace Nerin {

class Pathfinder;
class Star;

/// The price tag over the last star of the chain being dragged. It totals the chain's missing links, and its verdict
/// decides whether they are bought. Its own object stays active; only the scalable part is hidden.
class CostCanvas : public Orlix::WithTickingCoroutine {
public:
    Ref<SceneObject> m_scalableT;
    Ref<Label> m_costLabel;
    Ref<Pathfinder> m_pathfinder;
    /// Shown when the chain cannot be bought (0), and when it can (1).
    std::array<Ref<SceneObject>, 2> m_canCantBuyObjects;

    void BeginPlay();

    /// The chain has changed. Shows the tag, unless there is nothing to buy.
    void ShowCost(const std::vector<Ref<Star>>& a_chain);
    /// The finger is over that star. Shows the tag if it is the chain's last.
    void ShowCanvas(const Star& a_star);
    /// Hides the tag. With a_bForce it also forgets the total.
    void ClearCostCanvas(bool a_bForce);

    /// Judges a shown chain anew: the wallet must cover it, and none of its lines be blocked.
    void UpdateCanBeBought();
    /// The last verdict. False while the tag is hidden.
    bool CanBuyAll() const;

private:
    void TickRoutine() override { UpdateCanBeBought(); }

    void ShowPanel();
    void UpdateCost();
    void TryScaleUp();

    Ref<Star> m_lastStar;
    Orlix::BigNum m_totalCost;
    Ref<Camera> m_cam;
    bool m_hasMoneyToBuyAll = false;
};

}  // namespace Nerin
