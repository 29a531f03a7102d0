#pragma once

#include <cstddef>
#include <string_view>

#include "platform/Component.h"
#include "platform/Sprite.h"

/// Plays frame animations on the SpriteHolder of its object, while it is active and enabled.
class Animator : public Component {
public:
    bool m_bUnscaledTime = false;

    const AnimationRef& Controller() const { return m_controller; }
    /// Starts its idle loop.
    void SetController(AnimationRef a_controller);
    /// Plays that trigger's clip once, then the idle loop again. A trigger that the controller lacks does nothing.
    void SetTrigger(std::string_view a_trigger);
    /// Moves on by that much, so that animators which began together do not move as one.
    void Skip(float a_seconds);

private:
    void OnEnable() override;
    void OnFrame() override;

    void Start(const Animation::Clip* a_clip);
    void ShowFrame() const;

    AnimationRef m_controller;
    const Animation::Clip* m_clip = nullptr;
    std::size_t m_frame = 0;
    float m_secondsInFrame = 0;
};
