/*
 * Draws a planned link as a stretched sprite with a trigger of the same length, and counts the
 * blockers which that trigger touches. PointAt aims and sizes both; entering or leaving a blocker
 * changes the count, which decides the colour and IsConnectable.
 */
#include "game/skymap/DottedLine.h"

#include "game/flow/Constants.h"
#include "game/flow/NerinExtra.h"
#include "game/skymap/Sector.h"
#include "game/skymap/Star.h"
#include "platform/Collider.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"

namespace Nerin {
namespace {

constexpr float kTriggerWidth = 0.25f;

bool IsBlocking(const SceneObject& a_object) {
    if (const Sector* sector = a_object.Get<Sector>())
        return !sector->IsOwned();
    return a_object.Tag() == Constants::Tags::DECOR_TAG;
}

}  // namespace

void DottedLine::OnCreate() {
    m_dottedLineCollider->m_filter = IsBlocking;
    m_dottedLineCollider->e_onEnter.Add(this, [this] { CountBlockers(+1); });
    m_dottedLineCollider->e_onExit.Add(this, [this] { CountBlockers(-1); });
    SetColor(m_ableColor);
}

void DottedLine::PointAt(Star& a_star) {
    m_pointingAt = a_star;
    PointAt(a_star.Position());
}

void DottedLine::PointAt(Vec3 a_point) {
    const Vec3 start = Object().Position();
    // Converts world distance into the sprite's units: 0.3 away, with Offset2 at 0.03 and a scale
    // of 1, gives 10. The target's z is dropped.
    const float length = glm::distance(start, Vec3(a_point.x, a_point.y, 0)) / Offset2 / Object().LocalScale().y;

    m_pointer->SetLocalRotation(EulerRotation(NerinExtra::GetAngleOn2D(a_point, start)));
    m_dottedLineSR->m_size = Vec2(m_dottedLineSR->Size().x, length);
    m_dottedLineCollider->SetSize({kTriggerWidth, length});
    // The box is centred on its offset, so half the length puts its near end at the line's start.
    m_dottedLineCollider->SetOffset({0, length / 2});
    Object().SetActive(length > 0);
}

void DottedLine::RemovePointer(const Star& a_star) {
    if (m_pointingAt != &a_star)
        return;

    m_pointingAt = nullptr;
    Object().SetActive(false);
}

void DottedLine::SetColor(Color a_color) {
    m_dottedLineSR->m_color = a_color;
}

void DottedLine::CountBlockers(int a_change) {
    // A count rather than a flag: leaving one of two overlapping blockers leaves 1, and the line
    // stays blocked.
    m_crossBlockSectorValue += a_change;
    SetColor(IsConnectable() ? m_ableColor : m_unableColor);
}

}  // namespace Nerin
