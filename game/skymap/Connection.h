#pragma once

#include "platform/Component.h"

class SpriteRenderer;

namespace Nerin {

class Star;

/// The drawn line of a link.
class ConnectionLine : public Component {
public:
    /// Its sprite stands on its pivot.
    Ref<SpriteRenderer> m_connectLineSR;
    float m_lineAnimDuration = 0.6f;
    /// The template has this scale too.
    float m_deafultScale = 0.015f;

    /// Grows from one star to the other, and both cheer when it arrives.
    void AnimateConnection(Star& a_star, Star& a_anotherStar);

private:
    static void OnConnected(Star& a_star, Star& a_anotherStar);
};

/// A link as one of its two stars sees it. The other star holds the reverse, with the same line. Links are never
/// removed.
struct Connection {
    Ref<Star> startStar;
    Ref<Star> connectedStar;
    /// In world units.
    float distance = 0;
    Ref<ConnectionLine> line;
};

}  // namespace Nerin
