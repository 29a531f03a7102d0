#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace Nerin {

/// Moves its object by a share of another's movement, so that a background seems far away.
class Parallax : public Component {
public:
    /// 1 follows fully, 0 not at all.
    Vec2 m_multiplier{0};
    Ref<SceneObject> m_trackMe;

    /// Follows another object from where that is now.
    void SetTrackMe(Ref<SceneObject> a_trackMe);

private:
    void OnFirstFrame() override { SetTrackMe(m_trackMe); }
    void OnLateFrame() override;

    Vec2 m_lastTrackMePosition{0};
};

}  // namespace Nerin
