/*
 * Steps through clips of sprites by elapsed time and hands the current frame's sprite to the
 * object's SpriteHolder. A trigger's clip plays once and gives way to the controller's idle clip,
 * which then repeats.
 */
#include "platform/Animator.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace {
/// Keeps a loop of frames without length from running for ever.
constexpr float kShortestFrame = 0.001f;
}  // namespace

void Animator::SetController(AnimationRef a_controller) {
    // m_clip points into the controller, so Start must aim it anew right after this assignment.
    m_controller = std::move(a_controller);
    Start(m_controller ? &m_controller->idle : nullptr);
}

void Animator::SetTrigger(std::string_view a_trigger) {
    if (!m_controller)
        return;
    const auto clip = m_controller->triggers.find(a_trigger);
    if (clip != m_controller->triggers.end() && !clip->second.empty())
        Start(&clip->second);
}

void Animator::Skip(float a_seconds) {
    m_secondsInFrame += a_seconds;
    bool bMoved = false;
    while (m_clip && !m_clip->empty()) {
        // Time left over counts towards the next frame: 0.25 s on frames of 0.1 s moves two frames
        // and keeps 0.05 s.
        const float length = std::max((*m_clip)[m_frame].seconds, kShortestFrame);
        if (m_secondsInFrame < length)
            break;
        m_secondsInFrame -= length;
        bMoved = true;
        if (++m_frame == m_clip->size()) {
            // For the idle clip itself this is the loop. An empty idle clip ends the stepping, and
            // the last sprite stays.
            m_clip = &m_controller->idle;
            m_frame = 0;
        }
    }
    if (bMoved)
        ShowFrame();
}

void Animator::OnEnable() {
    ShowFrame();
}

void Animator::OnFrame() {
    Skip(m_bUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

void Animator::Start(const Animation::Clip* a_clip) {
    m_clip = a_clip;
    m_frame = 0;
    m_secondsInFrame = 0;
    ShowFrame();
}

void Animator::ShowFrame() const {
    if (!IsActiveAndEnabled() || !m_clip || m_clip->empty())
        return;
    if (SpriteHolder* holder = Object().Get<SpriteHolder>())
        holder->SetSprite((*m_clip)[m_frame].sprite);
}
