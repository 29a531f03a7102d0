/*
 * Restarts the entrance cleanly on each enabling: a button's running tweens are killed and its
 * scale zeroed before it grows again, by default after 0.1, 0.18, 0.26 seconds and so on.
 */
#include "game/screens/UIPanelAppear.h"

#include "game/flow/NerinExtra.h"
#include "platform/SceneObject.h"
#include "platform/Tween.h"

namespace Nerin {

void UIPanelAppear::OnEnable() {
    NerinExtra::DoDefaultPunchScale(*m_title);

    float delay = m_delay;
    for (const auto& button : m_buttonsToAppear) {
        KillTweens(button);
        button->SetLocalScale(0);
        TweenScale(button, 1, m_appearDuration).SetDelay(delay).SetEase(m_appearEase);
        delay += m_appearDelay;
    }
}

}  // namespace Nerin
