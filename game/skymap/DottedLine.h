#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

class BoxCollider;
class SpriteRenderer;

namespace Nerin {

class Star;

/// A planned link, on a child of the star that it starts from. It is blocked while it crosses an obstacle or a country
/// that the player does not own.
class DottedLine : public Component {
public:
    /// Turns to aim the line. It holds the sprite and the trigger.
    Ref<SceneObject> m_pointer;
    Ref<SpriteRenderer> m_dottedLineSR;
    Ref<BoxCollider> m_dottedLineCollider;
    Color m_ableColor = Color::White();
    Color m_unableColor = Color::White();
    /// The world length of one of the star's own units.
    float Offset2 = 0.03f;

    // These also show the line, unless it has no length.
    void PointAt(Star& a_star);
    void PointAt(Vec3 a_point);
    /// Hides the line if it points at that star.
    void RemovePointer(const Star& a_star);

    bool IsConnectable() const { return m_crossBlockSectorValue == 0; }

    void SetColor(Color a_color);
    void SetOffset(float a_offset) { Offset2 = a_offset; }

private:
    void OnCreate() override;

    void CountBlockers(int a_change);

    /// How many blockers it lies across.
    int m_crossBlockSectorValue = 0;
    Ref<Star> m_pointingAt;
};

}  // namespace Nerin
