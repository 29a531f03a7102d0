#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Sprite.h"
#include "platform/Tween.h"

class Animator;
class SpriteRenderer;

namespace Nerin {

class Star;

/// Draws a star as a character of its country. It gets its country's body once it is connected, a hat at level 1 and
/// something to hold at level 2.
class StarVisual : public Component {
public:
    Ref<Star> m_star;
    Ref<SpriteRenderer> m_mainRenderer;
    Ref<SpriteRenderer> m_hatRenderer;
    Ref<SpriteRenderer> m_itemRenderer;
    Ref<Animator> m_faceAnimator;
    /// The faces to choose from.
    std::vector<AnimationRef> m_faceAnimators;

    void SetStartScale(float a_scale);
    /// A new star picks a face at random.
    void SetAsNew(bool a_new);
    const AnimationRef& GetFaceAnimator() const;

    // The face cheers at both of these, and with a_isAnim the whole star bounces.
    /// Brings the whole look into line with the star.
    void ChangeState(bool a_isAnim);
    void Upgrade(int a_lvl, bool a_isAnim);

private:
    const std::string& CountryCode() const;
    void UpdateBallIcon();
    void UpdateHatIcon(int a_lvl);
    void UpdateItemIcon(int a_lvl);

    Tween m_punch;
    float m_startScale = 1;
    bool m_hatAlreadySet = false;
    bool m_itemAlreadySet = false;
};

}  // namespace Nerin
