/*
 * Stretches a sprite to the distance between two stars, grows it through its vertical scale, and
 * then calls SetAsNew(false) on both.
 */
#include "game/skymap/Connection.h"

#include "game/flow/NerinExtra.h"
#include "game/skymap/Star.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tween.h"

namespace Nerin {

void ConnectionLine::AnimateConnection(Star& a_star, Star& a_anotherStar) {
    const Vec3 from = a_star.Position(), to = a_anotherStar.Position();
    SceneObject& line = Object();
    line.SetPosition(from);
    line.SetRotation(EulerRotation(NerinExtra::GetAngleOn2D(to, from)));
    // The size is in local units: 0.3 world units at scale 0.015 need 20. This must come before
    // the scale's y is set to 0 below, or it would divide by zero.
    m_connectLineSR->m_size = Vec2(m_connectLineSR->Size().x, glm::distance(from, to) / line.LocalScale().y);

    line.SetLocalScale({m_deafultScale, 0, 0});
    TweenScaleY(line, m_deafultScale, m_lineAnimDuration)
        .OnComplete(Bind(this, [star = Ref(&a_star), another = Ref(&a_anotherStar)] { OnConnected(*star, *another); }));
}

void ConnectionLine::OnConnected(Star& a_star, Star& a_anotherStar) {
    a_anotherStar.SetAsNew(false);
    a_star.SetAsNew(false);
}

}  // namespace Nerin
