#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Tween.h"

class SpriteRenderer;

namespace Nerin {

struct Connection;

/// Carries one delivery along a link, looking like the star that sent it. It is inactive while it waits.
class Cart : public Component {
public:
    Ref<SpriteRenderer> m_cartRenderer;
    Vec3 m_defaultScale{0.015f};
    Vec3 m_punchScale{0.02f};
    /// How long it stays hidden after it has left.
    float m_showDuration = 0.5f;
    float m_punchDuration = 0.2f;
    float m_hideDuration = 0.5f;

    /// Called at every arrival.
    void SetCallback(Callback<Cart&> a_callback) { callback = std::move(a_callback); }
    void Launch(const Connection& a_connection);

private:
    void OnLaunch(const Connection& a_connection);
    void OnComplete();

    Callback<Cart&> callback;
    Tween m_cartMovement;
};

}  // namespace Nerin
