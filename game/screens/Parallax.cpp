/*
 * Shifts the object every late frame by the tracked object's movement since the last one, scaled
 * per axis.
 */
#include "game/screens/Parallax.h"

#include "platform/SceneObject.h"

namespace Nerin {

void Parallax::SetTrackMe(Ref<SceneObject> a_trackMe) {
    m_trackMe = std::move(a_trackMe);
    if (m_trackMe)
        m_lastTrackMePosition = m_trackMe->Position();
}

void Parallax::OnLateFrame() {
    if (!m_trackMe)
        return;

    const Vec2 tracked = m_trackMe->Position();
    // With a multiplier of 0.5, 4 units become 2.
    Object().SetPosition(Object().Position() + Vec3((tracked - m_lastTrackMePosition) * m_multiplier, 0));
    m_lastTrackMePosition = tracked;
}

}  // namespace Nerin
