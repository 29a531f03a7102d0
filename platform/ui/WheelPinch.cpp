#include "platform/ui/WheelPinch.h"

#include <algorithm>
#include <cmath>

#include "platform/SceneObject.h"
#include "platform/ui/Fingers.h"

namespace {

// The two sides, which are also the fingers' numbers: no real finger has a negative one.
constexpr int kLeft = -1, kRight = -2;

// In pixels between the fingers.
constexpr float kStartDistance = 400;
constexpr float kLargestStep = kStartDistance / 2;
constexpr float kRestDistance = 1;

/// The rate of exponential decay of the distance still to go, per second.
constexpr float kEaseRate = 20;

}  // namespace

void WheelPinch::Turn(Vec2 a_center, float a_notches, SceneObject& a_target) {
    m_distanceToGo += a_notches * Pointer::kPinchPerNotch;
    if (std::exchange(m_bActive, true))
        return;
    m_center = a_center;
    m_target = a_target;
    PutFingersDown();
}

void WheelPinch::Advance(float a_seconds) {
    if (!m_bActive)
        return;
    if (!m_target || m_distanceToGo == 0)
        return End();

    const float share = std::abs(m_distanceToGo) < kRestDistance ? 1 : 1 - std::exp(-kEaseRate * a_seconds);
    const float step = std::clamp(m_distanceToGo * share, -kLargestStep, kLargestStep);
    // Fingers that are about to meet take a new grip, as a player's would.
    if (m_distance + step <= kRestDistance)
        PutFingersDown();

    m_distanceToGo -= step;
    m_distance += step;
    for (const int side : {kLeft, kRight})
        m_fingers.Move(side, FingerAt(side).position);
}

void WheelPinch::End() {
    m_distanceToGo = 0;
    if (std::exchange(m_bActive, false))
        m_fingers.CancelAll();
}

void WheelPinch::PutFingersDown() {
    m_fingers.CancelAll();
    m_distance = kStartDistance;
    if (m_target)
        m_fingers.PressPair(FingerAt(kLeft), FingerAt(kRight), *m_target);
}

PointerEvent WheelPinch::FingerAt(int a_side) const {
    const Vec2 position = m_center + Vec2(a_side == kLeft ? -m_distance : m_distance, 0) / 2.f;
    return {a_side, position, position};
}
