#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

class CanvasGroup;
class Image;

namespace Nerin {

/// A reward that pops out of the map, shows itself, flies to its place on the screen, and is then destroyed.
class UIKeyVFXAsync : public Component {
public:
    Ref<Image> m_iconImage;
    /// What flies. It is shown at its parent's origin.
    Ref<SceneObject> m_keyParent;
    /// The caption and the sparkle, which appear after the pop and are gone before the flight.
    Ref<CanvasGroup> m_canvasGroup;
    Ref<SceneObject> m_vfx;
    /// Bends the flight, in canvas units.
    Vec3 m_middlePosOffset{0};
    float m_endScale = 0.9f;
    float m_bigScale = 4;
    float m_smallDelay = 0.08f;
    float m_toCenterDuration = 0.35f;
    /// Of the caption's fade, and of the flight.
    float m_pathDuration = 0.6f;
    /// Played on landing.
    std::string m_audioSound;

    /// a_iconName is the address of a sprite to show in place of the authored one, or empty.
    void ShowKeyReceived(SceneObject& a_destination, const SceneObject& a_startPos, const std::string& a_iconName);

private:
    void OnPopped();
    void HideInfo();
    void SetStarPath();
    void OnStarLanded();
    void DoPunchScale();

    Ref<SceneObject> m_finalPoint;
};

}  // namespace Nerin
