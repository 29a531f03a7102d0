#include "game/skymap/Pathfinder.h"

#include <algorithm>

#include "game/flow/Constants.h"
#include "game/flow/NerinExtra.h"
#include "game/skymap/CostCanvas.h"
#include "game/skymap/DottedLine.h"
#include "game/skymap/Sector.h"
#include "game/skymap/Star.h"
#include "platform/Collider.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"

namespace Nerin {

void Pathfinder::OnCreate() {
    m_spriteRenderer = Object().Require<SpriteRenderer>();
    m_collider = Object().Require<BoxCollider>();
    m_collider->m_filter = [](const SceneObject& a_other) {
        return a_other.Layer() == Constants::AssetAddresses::StarPrefab;
    };
    m_collider->e_onEnter.Add(this, &Pathfinder::OnTriggerEnter);
    m_collider->e_onExit.Add(this, &Pathfinder::OnTriggerExit);
}

void Pathfinder::TrackPath(Star& a_start, Vec2 a_finger) {
    if (!Object().IsActiveSelf() || !m_start) {
        m_start = a_start;
        m_starList = {m_start};
        Activate();
    }
    if (!m_start->IsConnected)
        return;

    // Left to the end of the frame, the chain would trail the beam by one frame and its lines' verdicts by two, and a
    // quick flick would be released before either was known.
    const Vec3 finger(a_finger, 0);
    AimBeam(finger);
    Physics::ReportOverlaps();
    m_starList.back()->dottedLine->PointAt(finger);
    Physics::ReportOverlaps();
}

void Pathfinder::Activate() {
    Object().SetActive(m_start->IsConnected);
}

void Pathfinder::AimBeam(Vec3 a_finger) {
    const Vec3 start = m_start->Position();
    Object().SetPosition(start);
    Object().SetRotation(EulerRotation(NerinExtra::GetAngleOn2D(a_finger, start)));

    const float length = glm::distance(start, a_finger) * m_coeff;
    m_spriteRenderer->m_size = Vec2(m_spriteRenderer->Size().x, length);
    m_collider->SetSize({m_colliderWidth, length});
    m_collider->SetOffset({0, length / 2});
}

void Pathfinder::OnFingerOverStar(const Star& a_star) {
    if (m_starList.size() > 1)
        m_costCanvas->ShowCanvas(a_star);
    else
        m_costCanvas->ClearCostCanvas(false);
}

void Pathfinder::OnFingerNotOverStar() {
    m_costCanvas->ClearCostCanvas(false);
}

/// A country is no member of a chain, nor is anything else on the stars' layer that is not a star.
Star* Pathfinder::StarOf(const Collider& a_other) {
    const SceneObject& object = a_other.Object();
    return object.Get<Sector>() ? nullptr : object.Get<Star>();
}

void Pathfinder::OnTriggerEnter(Collider& a_other) {
    const Ref<Star> star = StarOf(a_other);
    if (!star || std::ranges::count(m_starList, star) > 0)
        return;

    m_starList.push_back(star);
    SetNewOrder();
    m_costCanvas->ShowCost(m_starList);
}

void Pathfinder::OnTriggerExit(Collider& a_other) {
    const Ref<Star> star = StarOf(a_other);
    // The start stays in the chain even when the finger is dead on its centre, where the beam has no length.
    if (!star || !m_start || m_start == star)
        return;

    star->ActivateDottedLine(false);
    for (const Ref<Star>& member : m_starList)
        member->dottedLine->RemovePointer(*star);
    std::erase(m_starList, star);
    SetNewOrder();
    m_costCanvas->ShowCost(m_starList);
}

void Pathfinder::SetNewOrder() {
    if (m_starList.empty())
        return;

    const Vec3 start = Object().Position();
    for (const Ref<Star>& star : m_starList)
        star->dist = glm::distance(start, star->Position());
    std::ranges::stable_sort(m_starList, {}, [](const Ref<Star>& a_star) { return a_star->dist; });
    for (size_t i = 0; i + 1 < m_starList.size(); ++i)
        m_starList[i]->PointAt(*m_starList[i + 1]);
    m_starList.back()->ActivateDottedLine(false);
}

bool Pathfinder::CanConnectAll() const {
    for (size_t i = 0; i + 1 < m_starList.size(); ++i) {
        if (!m_starList[i]->dottedLine->IsConnectable())
            return false;
    }
    return true;
}

void Pathfinder::PurchaseAllConnections() {
    m_costCanvas->UpdateCanBeBought();  // The wallet may have changed since the tag's last tick.
    if (!m_costCanvas->CanBuyAll())
        return;

    for (size_t i = 0; i + 1 < m_starList.size(); ++i) {
        if (!m_starList[i]->HasConnection(*m_starList[i + 1]))
            m_starList[i]->PurchaseNewConnection(*m_starList[i + 1]);
    }
}

void Pathfinder::Release() {
    for (const Ref<Star>& star : m_starList)
        star->ActivateDottedLine(false);
    m_starList.clear();
    m_start = nullptr;
    Object().SetActive(false);
    m_costCanvas->ClearCostCanvas(true);
}

}  // namespace Nerin
