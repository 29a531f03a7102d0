#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class BoxCollider;
class Collider;
class SpriteRenderer;

namespace Nerin {

class CostCanvas;
class Star;

/// Plans the links of a drag. Its object is a beam from the start star to the finger, with a sprite and a trigger box.
/// The stars that the beam touches form a chain, nearest first, each with a dotted line to the next.
class Pathfinder : public Component {
public:
    Ref<CostCanvas> m_costCanvas;
    /// The beam's own units to one world unit.
    float m_coeff = 1;
    /// In the beam's own units.
    float m_colliderWidth = 2;

    /// The finger has moved, in a drag from that star. The chain and its lines are up to date when this returns.
    /// A star that is not connected plans nothing.
    void TrackPath(Star& a_start, Vec2 a_finger);
    // One of these follows each TrackPath.
    void OnFingerOverStar(const Star& a_star);
    void OnFingerNotOverStar();

    /// No line between two stars of the chain is blocked. The one that follows the finger does not count.
    bool CanConnectAll() const;
    /// Buys the chain's missing links, if the price tag allows it.
    void PurchaseAllConnections();
    /// Drops the plan.
    void Release();

    const std::vector<Ref<Star>>& Chain() const { return m_starList; }

private:
    void OnCreate() override;

    void Activate();
    void AimBeam(Vec3 a_finger);
    static Star* StarOf(const Collider& a_other);
    void OnTriggerEnter(Collider& a_other);
    void OnTriggerExit(Collider& a_other);
    void SetNewOrder();

    Ref<Star> m_start;
    std::vector<Ref<Star>> m_starList;
    Ref<BoxCollider> m_collider;
    Ref<SpriteRenderer> m_spriteRenderer;
};

}  // namespace Nerin
