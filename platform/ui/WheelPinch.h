#pragma once

#include "platform/Pointer.h"
#include "platform/Ref.h"

class Fingers;

/// Plays turns of the wheel as two fingers that spread or close smoothly about the pointer, and then lift.
/// It has the screen to itself: end it before a real finger presses.
class WheelPinch {
public:
    explicit WheelPinch(Fingers& a_fingers) : m_fingers(a_fingers) {}

    bool IsActive() const { return m_bActive; }
    /// Starts a pinch on that object, or adds to the one under way.
    void Turn(Vec2 a_center, float a_notches, SceneObject& a_target);
    void Advance(float a_seconds);
    void End();

private:
    void PutFingersDown();
    PointerEvent FingerAt(int a_side) const;

    Fingers& m_fingers;
    Ref<SceneObject> m_target;
    Vec2 m_center{0};
    float m_distance = 0;
    float m_distanceToGo = 0;
    bool m_bActive = false;
};
