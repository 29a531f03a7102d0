#pragma once

#include <vector>

#include "platform/Pointer.h"
#include "platform/Ref.h"

/// The fingers that are down, each with the objects that its press chose, and the reports to those objects.
class Fingers {
public:
    int Count() const { return static_cast<int>(m_fingers.size()); }
    Vec2 Position(int a_index) const { return m_fingers.at(a_index).event.position; }

    /// a_hit may be null.
    void Press(int a_id, Vec2 a_position, SceneObject* a_hit);
    void Move(int a_id, Vec2 a_position);
    void Release(int a_id, Vec2 a_position);
    /// Lifts every finger without a click.
    void CancelAll();

    /// Puts two fingers down at once, both dragging already, so that no report ever finds one of them alone.
    void PressPair(const PointerEvent& a_first, const PointerEvent& a_second, SceneObject& a_hit);

private:
    struct Finger {
        PointerEvent event;
        Ref<SceneObject> pressed, clicked, dragged;
        bool bHasExited = false;
    };

    void Add(const PointerEvent& a_event, SceneObject* a_hit);
    Finger* Find(int a_id);
    void Lift(int a_id, bool a_bMayClick);

    // Handlers can only post input, so this never changes during a report.
    std::vector<Finger> m_fingers;
};
